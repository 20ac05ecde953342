/*
 * Opens fonts on demand and picks one per text. For asks for the display font, walks the text's
 * code points through Provides, and turns to the fallback at the first missing glyph. Open keeps
 * every result in _fonts, failures included, and the destructor closes them.
 */
#include "engine/render/sdl/ttf_fonts.hpp"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace engine::render::sdl {

namespace {

// Decodes one UTF-8 code point at `at`, advancing it; malformed bytes read as U+FFFD.
uint32_t NextCodePoint(std::string_view text, size_t& at) {
    // The lead byte's high bits give the number of continuation bytes, and the mask strips those
    // bits. For C3 A9, extra is 1, C3 & 1F is 3, and 3 << 6 | 29 gives E9 (hex).
    const auto lead = static_cast<unsigned char>(text[at++]);
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0) return 0xFFFD;
    uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (; extra > 0; --extra) {
        // The offending byte is not consumed, so the next call starts decoding at it.
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return 0xFFFD;
        code = code << 6 | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return code;
}

}  // namespace

TtfFonts::TtfFonts(FontFiles files) : _files(std::move(files)) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    // Opening at size 16 proves that a file is usable; the fallback is tried only if the display
    // font fails.
    if (!Open(_files.display, 16, false) && !Open(_files.fallback, 16, false)) {
        // A throwing constructor never reaches the destructor, so SDL_ttf is shut down here.
        TTF_Quit();
        throw std::runtime_error("cannot open the display font " + _files.display + " nor the fallback " +
                                 _files.fallback);
    }
}

TtfFonts::~TtfFonts() {
    for (auto& [key, font] : _fonts)
        if (font) TTF_CloseFont(font);
    // The fonts must be closed before the library shuts down.
    TTF_Quit();
}

TTF_Font* TtfFonts::For(std::string_view text, int pixelSize, bool bold) {
    pixelSize = std::max(pixelSize, 1);
    TTF_Font* display = Open(_files.display, pixelSize, bold);
    if (display && Provides(display, text)) return display;
    TTF_Font* fallback = Open(_files.fallback, pixelSize, bold);
    // The fallback is returned even if it lacks a glyph as well; the result is null only when
    // neither file opens.
    return fallback ? fallback : display;
}

TTF_Font* TtfFonts::Open(const std::string& path, int pixelSize, bool bold) {
    if (auto found = _fonts.find(std::tuple(std::string_view(path), pixelSize, bold)); found != _fonts.end())
        return found->second;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (font && bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    _fonts.emplace(std::tuple(path, pixelSize, bold), font);  // a missing file is remembered as null
    return font;
}

bool TtfFonts::Provides(TTF_Font* font, std::string_view text) const {
    for (size_t at = 0; at < text.size();) {
        const uint32_t code = NextCodePoint(text, at);
        // Control characters such as newline have no glyph to look for and must not force the
        // fallback.
        if (code >= 0x20 && !TTF_GlyphIsProvided32(font, code)) return false;
    }
    return true;
}

}  // namespace engine::render::sdl
