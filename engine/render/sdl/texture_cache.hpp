#pragma once
// One SDL texture per bitmap, keyed by the bitmap's id and kept while the bitmap
// lives. Textures are in the renderer's native ARGB8888 format, so uploads and
// blits need no conversion; opaque bitmaps are remembered so they can be drawn
// without blending.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/gfx/bitmap.hpp"

namespace engine::render::sdl {

struct CachedTexture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
};

class TextureCache final {
public:
    explicit TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // The bitmap's texture, uploaded on first use; null texture while the bitmap is
    // pending or when SDL refuses.
    CachedTexture Get(const gfx::BitmapPtr& bitmap);
    // Frees the textures of bitmaps nobody holds any more.
    void Sweep();
    size_t Count() const { return _entries.size(); }

private:
    struct Entry {
        std::weak_ptr<const gfx::Bitmap> bitmap;
        CachedTexture cached;
    };

    SDL_Renderer* _renderer;
    std::unordered_map<uint64_t, Entry> _entries;
};

}  // namespace engine::render::sdl
