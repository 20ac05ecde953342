#pragma once
// Numbers drawn as round strokes, so the art kit can label pictures without a font
// file and stay identical on every machine.
#include "engine/assets/shape.hpp"

namespace engine::assets {

// The decimal digits of a non-negative `value`, centred on `center`, `height` tall.
Shape NumberShape(int value, gfx::Vec2 center, float height, float strokeWidth);

}  // namespace engine::assets
