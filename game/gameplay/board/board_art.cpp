/*
 * Paints the board's tray and its rim as two separate bitmaps. Both start from the same Tray shape
 * and the same design-unit scale, so they line up when drawn at the same size.
 */
#include "game/gameplay/board/board_art.hpp"

#include "engine/assets/canvas.hpp"
#include "game/gameplay/board/board.hpp"

namespace board {

namespace {

using engine::assets::Canvas;
using engine::assets::Paint;
using engine::assets::Shape;
using engine::gfx::Color;

// Drawn on a 1000-unit square whatever the pixel size.
constexpr float KDesign = 1000;
constexpr float KCorner = 70;

// Centre, half extents and corner radius: 500 - 6 = 494 each way, so the tray spans 6 to 994 and
// leaves a 6-unit margin.
Shape Tray() { return Shape::RoundedBox({KDesign / 2, KDesign / 2}, {KDesign / 2 - 6, KDesign / 2 - 6}, KCorner); }

}  // namespace

engine::gfx::Bitmap PaintBoard(int pixels) {
    Canvas c(pixels, pixels, static_cast<float>(pixels) / KDesign);
    c.Fill(Tray(), Paint::Linear({0, 0}, Color::FromRgb(0x3B2E5A, 0.72f), {0, KDesign}, Color::FromRgb(0x24193D, 0.8f)));
    // 1000 / 5 = 200 units a cell, so the pattern follows Board::Size.
    const float cell = KDesign / Board::Size;
    for (int x = 0; x < Board::Size; ++x) {
        for (int y = 0; y < Board::Size; ++y) {
            // Tints the cells with an even coordinate sum, corners included: 13 of the 25.
            if ((x + y) % 2 != 0) continue;
            const engine::gfx::Vec2 centre{cell * (x + 0.5f), cell * (y + 0.5f)};
            c.Fill(Shape::RoundedBox(centre, {cell / 2 - 10, cell / 2 - 10}, 28), Paint::Solid({1, 1, 1, 0.06f}));
        }
    }
    return c.ToBitmap();
}

engine::gfx::Bitmap PaintBoardOutline(int pixels) {
    Canvas c(pixels, pixels, static_cast<float>(pixels) / KDesign);
    c.Fill(Tray().Outline(12), Paint::Solid(Color::FromRgb(0xFFE7A8, 0.9f)), 3);
    c.Fill(Tray().Grown(-14).Outline(3), Paint::Solid({1, 1, 1, 0.25f}));
    return c.ToBitmap();
}

}  // namespace board
