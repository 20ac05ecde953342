#pragma once
// The art kit's house style for a solid object: a soft drop shadow, a dark rim, a
// top-lit gradient body and a glossy highlight, so every piece reads as one set.
#include "engine/assets/canvas.hpp"

namespace engine::assets {

struct GlossyStyle {
    float rim = 5;            // rim width in design units
    float shadowOffset = 6;   // how far the shadow falls, in design units
    float highlight = 0.35f;  // opacity of the gloss
};

void DrawGlossyShape(Canvas& canvas, const Shape& shape, gfx::Color color, GlossyStyle style = {});

}  // namespace engine::assets
