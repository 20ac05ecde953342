/*
 * Turns bitmaps into SDL textures on demand, and frees them once their bitmap has died or the
 * cache itself goes. Get uploads and records, Sweep releases; the entries hold weak pointers, so
 * caching does not keep a bitmap alive.
 */
#include "engine/render/sdl/texture_cache.hpp"

#include <spdlog/spdlog.h>

namespace engine::render::sdl {

TextureCache::~TextureCache() {
    for (auto& [id, entry] : _entries) SDL_DestroyTexture(entry.cached.texture);
}

CachedTexture TextureCache::Get(const gfx::BitmapPtr& bitmap) {
    // Nothing is recorded for a pending bitmap, so a later Get uploads it once it is ready.
    if (!bitmap || bitmap->Width() <= 0 || bitmap->Height() <= 0 || bitmap->IsPending()) return {};
    if (auto found = _entries.find(bitmap->Id()); found != _entries.end()) return found->second.cached;

    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             bitmap->Width(), bitmap->Height());
    if (!texture) {
        spdlog::error("render: cannot create a {}x{} texture: {}", bitmap->Width(), bitmap->Height(), SDL_GetError());
        return {};
    }
    SDL_UpdateTexture(texture, nullptr, bitmap->Pixels().data(), bitmap->Width() * 4);
    CachedTexture cached{texture, bitmap->IsOpaque()};
    _entries.emplace(bitmap->Id(), Entry{bitmap, cached});
    return cached;
}

void TextureCache::Sweep() {
    std::erase_if(_entries, [](auto& item) {
        if (!item.second.bitmap.expired()) return false;
        // The map holds raw texture pointers, so erasing the entry alone would leak the texture.
        SDL_DestroyTexture(item.second.cached.texture);
        return true;
    });
}

}  // namespace engine::render::sdl
