/*
 * Generates the benchmark's pictures in code, so no image files are needed and each run draws the
 * same pixels. The constructor fills the bitmaps and text lines, and CellRect() places the board's
 * sprites for both drawing paths.
 */
#include "bench/engine/render/frame_art.hpp"

#include <cmath>

namespace bench {

namespace {

// Alpha falls from about 1 at the centre to 0.7 at the rim, so nearly all of the disc needs real
// blending. Pixels outside the radius are left as the bitmap was created.
std::shared_ptr<engine::gfx::Bitmap> Disc(int size, engine::gfx::Color color) {
    auto bitmap = std::make_shared<engine::gfx::Bitmap>(size, size);
    const float radius = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Adding 0.5 measures from the pixel's centre, which keeps the disc symmetric.
            const float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
            if (distance <= radius) bitmap->Set(x, y, color.WithAlpha(1 - distance / radius * 0.3f).ToArgb());
        }
    return bitmap;
}

std::shared_ptr<engine::gfx::Bitmap> RoundedPanel(int width, int height, int corner, engine::gfx::Color color) {
    auto bitmap = std::make_shared<engine::gfx::Bitmap>(width, height, color.ToArgb());
    for (int y = 0; y < corner; ++y)
        for (int x = 0; x < corner; ++x) {
            // Tests one corner and mirrors the result to the other three. With corner 48, pixel
            // (0, 0) is about 67 from the arc's centre and is cleared, while (47, 47) is under 1
            // away and stays.
            if (std::hypot(corner - x - 0.5f, corner - y - 0.5f) <= corner) continue;
            for (auto [cx, cy] : {std::pair{x, y}, {width - 1 - x, y}, {x, height - 1 - y}, {width - 1 - x, height - 1 - y}})
                bitmap->Set(cx, cy, 0);
        }
    return bitmap;
}

}  // namespace

FrameArt::FrameArt() : background(std::make_shared<engine::gfx::Bitmap>(1080, 1920)) {
    for (int y = 0; y < 1920; ++y) {
        // Dividing by 1919 rather than 1920 lets the last row reach the second colour exactly.
        const auto row = engine::gfx::Lerp(engine::gfx::Color::FromRgb(0x7FC8A9), engine::gfx::Color::FromRgb(0x2E5E4E),
                                           y / 1919.0f);
        for (int x = 0; x < 1080; ++x) background->Set(x, y, row.ToArgb());
    }
    for (uint32_t rgb : {0xF2C14Eu, 0xF78154u, 0x5FAD56u, 0x4D9078u, 0xB4436Cu})
        elements.push_back(Disc(180, engine::gfx::Color::FromRgb(rgb)));
    panel = RoundedPanel(900, 700, 48, engine::gfx::Color::FromRgb(0xFFF4E0));
    hud = {{"Level 12", 64, {60, 80, 400, 80}},
           {"Moves 18", 48, {60, 180, 400, 60}},
           {"1 250", 56, {760, 80, 280, 80}},
           {"Reach level 7 with a chain of five", 40, {60, 1700, 960, 60}}};
    popupTexts = {{"Level complete!", 72, {140, 640, 800, 100}},
                  {"Tap to continue", 48, {140, 1100, 800, 70}}};
}

// Cells count row by row from the top left, with a 10-pixel margin around each 180-pixel sprite.
// Index 7 is column 2, row 1, which gives x = 40 + 400 + 10 = 450 and y = 560 + 200 + 10 = 770.
engine::gfx::Rect FrameArt::CellRect(int index) const {
    const int column = index % KBoardSide;
    const int row = index / KBoardSide;
    return {KBoardOrigin.x + column * KCellSize + 10, KBoardOrigin.y + row * KCellSize + 10, 180, 180};
}

}  // namespace bench
