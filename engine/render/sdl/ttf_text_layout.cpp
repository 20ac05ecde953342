/*
 * Measures text in the font that TtfFonts picks for it, with the size rounded to whole pixels.
 */
#include "engine/render/sdl/ttf_text_layout.hpp"

#include <cmath>
#include <string>

namespace engine::render::sdl {

gfx::Vec2 TtfTextLayout::Measure(std::string_view, float fontSize, bool bold, std::string_view text) const {
    TTF_Font* font = _fonts.For(text, static_cast<int>(std::lround(fontSize)), bold);
    if (!font) return {0, fontSize};
    int width = 0;
    int height = TTF_FontHeight(font);
    // SDL_ttf needs a null-terminated string, which a string_view does not promise, hence the
    // copy.
    if (!text.empty()) TTF_SizeUTF8(font, std::string(text).c_str(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace engine::render::sdl
