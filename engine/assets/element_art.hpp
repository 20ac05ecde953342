#pragma once
// The pictures of the board's elements, levels 1 to 15 in three tiers of five:
// fern seeds and leaves, flowers, crystals. Each level has its own colour and
// outline and carries its number on a badge; the background is transparent.
#include "engine/gfx/bitmap.hpp"
#include "engine/gfx/color.hpp"

namespace engine::assets {

constexpr int KElementLevels = 15;

// The main colour of an element level (1..15).
gfx::Color ElementColor(int level);
// The picture of an element level (1..15), `size` pixels square.
gfx::Bitmap PaintElement(int level, int size);

}  // namespace engine::assets
