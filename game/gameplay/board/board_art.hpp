#pragma once
// The board's pictures, drawn in code: a soft translucent tray with a faint cell
// pattern, and the rim drawn over its edge.
#include "engine/gfx/bitmap.hpp"

namespace board {

// Both pictures are square, `pixels` wide.
engine::gfx::Bitmap PaintBoard(int pixels);
engine::gfx::Bitmap PaintBoardOutline(int pixels);

}  // namespace board
