#pragma once
// A font-free layout: every character (UTF-8 code point) advances by half the font
// size and a line is one font size tall. Deterministic, so hit tests and wrapping
// can be checked without fonts.
#include "engine/ui/text_layout.hpp"

namespace engine::ui {

class FixedAdvanceTextLayout final : public ITextLayout {
public:
    static constexpr float KAdvancePerSize = 0.5f;
    static constexpr float KLineHeightPerSize = 1.0f;

    gfx::Vec2 Measure(std::string_view fontId, float fontSize, bool bold, std::string_view text) const override;
};

}  // namespace engine::ui
