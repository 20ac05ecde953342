#pragma once
// Text measured with the fonts the SDL backend draws with, so wrapping and link
// hit tests agree with what is on screen. Sizes are reference pixels.
#include "engine/render/sdl/ttf_fonts.hpp"
#include "engine/ui/text_layout.hpp"

namespace engine::render::sdl {

class TtfTextLayout final : public ui::ITextLayout {
public:
    explicit TtfTextLayout(TtfFonts& fonts) : _fonts(fonts) {}

    gfx::Vec2 Measure(std::string_view fontId, float fontSize, bool bold, std::string_view text) const override;

private:
    TtfFonts& _fonts;
};

}  // namespace engine::render::sdl
