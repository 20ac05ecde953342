#pragma once
// Text rendered once into a white texture and reused, tinted per draw, until it
// has gone unused for a while (the text changed or left the screen). Rendering a
// glyph run costs far more than blitting it.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace engine::render::sdl {

class TextTextureCache final {
public:
    static constexpr int64_t KUnusedFramesBeforeEviction = 60;

    explicit TextTextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;
    ~TextTextureCache();

    // The texture of `text` in `font`; null for empty text or when rendering fails.
    SDL_Texture* Get(TTF_Font* font, std::string_view text);
    // Ends a frame: frees the textures that have not been drawn for a while.
    void EndFrame();
    size_t Count() const { return _entries.size(); }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int64_t lastUsed = 0;
    };

    SDL_Renderer* _renderer;
    // Looked up by (font, string_view): no string is copied for a text already drawn.
    std::map<std::tuple<TTF_Font*, std::string>, Entry, std::less<>> _entries;
    int64_t _frame = 0;
};

}  // namespace engine::render::sdl
