#pragma once
// The pictures and layout of the benchmark frame: a full-screen background, 25
// element sprites on a 5x5 board, a HUD of text lines and a popup (a dimmer, a
// panel, a title and a line), shared by the engine frame and the bare SDL loop so
// both draw exactly the same.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/bitmap.hpp"
#include "engine/gfx/color.hpp"
#include "engine/gfx/math.hpp"

namespace bench {

struct TextLine {
    std::string text;
    float fontSize;
    engine::gfx::Rect rect;  // reference pixels
};

struct FrameArt {
    static constexpr int KBoardSide = 5;
    static constexpr float KCellSize = 200;
    static constexpr engine::gfx::Vec2 KBoardOrigin{40, 560};  // top-left of the board, reference pixels

    FrameArt();

    engine::gfx::Rect CellRect(int index) const;

    std::shared_ptr<engine::gfx::Bitmap> background;         // opaque, 1080x1920
    std::vector<std::shared_ptr<engine::gfx::Bitmap>> elements;  // one per level, with alpha
    std::shared_ptr<engine::gfx::Bitmap> panel;               // with rounded, transparent corners
    engine::gfx::Rect panelRect{90, 560, 900, 700};
    engine::gfx::Color dimmer{0, 0, 0, 0.6f};
    std::vector<TextLine> hud;
    std::vector<TextLine> popupTexts;
};

}  // namespace bench
