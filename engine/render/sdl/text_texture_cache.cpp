/*
 * Keeps one texture per font and text, stamped with the frame of its last use, and destroys those
 * whose stamp has grown too old. Get refreshes the stamp; EndFrame advances the clock and evicts.
 */
#include "engine/render/sdl/text_texture_cache.hpp"

#include <spdlog/spdlog.h>

namespace engine::render::sdl {

TextTextureCache::~TextTextureCache() {
    for (auto& [key, entry] : _entries) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* TextTextureCache::Get(TTF_Font* font, std::string_view text) {
    if (!font || text.empty()) return nullptr;
    if (auto found = _entries.find(std::tuple(font, text)); found != _entries.end()) {
        found->second.lastUsed = _frame;
        return found->second.texture;
    }
    // SDL_ttf needs a terminated string, which a string_view does not promise. The copy then
    // becomes the map key. Failures store nothing, so the next call tries again.
    auto key = std::tuple(font, std::string(text));
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, std::get<1>(key).c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) {
        spdlog::warn("render: cannot render text \"{}\": {}", text, TTF_GetError());
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    _entries.emplace(std::move(key), Entry{texture, _frame});
    return texture;
}

// A text last drawn in frame 10 survives while the counter is at most 70 and goes when it reaches
// 71. Entry does not free its texture, so the predicate must do so before the erase.
void TextTextureCache::EndFrame() {
    ++_frame;
    std::erase_if(_entries, [this](auto& item) {
        if (_frame - item.second.lastUsed <= KUnusedFramesBeforeEviction) return false;
        SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

}  // namespace engine::render::sdl
