#pragma once
// How wide and tall a piece of text is in a given font: the renderer answers with
// the real font, tests and headless runs with FixedAdvanceTextLayout.
#include <string_view>

#include "engine/gfx/math.hpp"

namespace engine::ui {

class ITextLayout {
public:
    virtual ~ITextLayout() = default;
    // Width and line height of `text` in pixels; an empty text gives width 0 and
    // the font's line height.
    virtual gfx::Vec2 Measure(std::string_view fontId, float fontSize, bool bold, std::string_view text) const = 0;
};

}  // namespace engine::ui
