#pragma once
// The fonts text is drawn and measured with: the rounded display font, and a
// fallback for any text holding a character the display font lacks. One TTF_Font
// is opened per file, pixel size and weight, on first use.
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace engine::render::sdl {

struct FontFiles {
    std::string display = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
    std::string fallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
};

class TtfFonts final {
public:
    // Throws std::runtime_error when neither font can be opened.
    explicit TtfFonts(FontFiles files = {});
    TtfFonts(const TtfFonts&) = delete;
    TtfFonts& operator=(const TtfFonts&) = delete;
    ~TtfFonts();

    // The font that can show all of `text`, at `pixelSize` (at least 1).
    TTF_Font* For(std::string_view text, int pixelSize, bool bold);

private:
    TTF_Font* Open(const std::string& path, int pixelSize, bool bold);
    bool Provides(TTF_Font* font, std::string_view text) const;

    FontFiles _files;
    // Looked up by (string_view, size, bold): asking for an open font copies no path.
    std::map<std::tuple<std::string, int, bool>, TTF_Font*, std::less<>> _fonts;
};

}  // namespace engine::render::sdl
