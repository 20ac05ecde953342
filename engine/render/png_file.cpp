/*
 * Wraps a bitmap's pixels in an SDL surface without copying them, then has SDL_image encode that
 * surface to disk. Each failure is logged with the path and returned as false.
 */
#include "engine/render/png_file.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <spdlog/spdlog.h>

namespace engine::render {

bool SavePng(const gfx::Bitmap& bitmap, const std::filesystem::path& path) {
    if (bitmap.Width() <= 0 || bitmap.Height() <= 0) {
        spdlog::error("render: cannot save an empty picture to {}", path.string());
        return false;
    }
    // SDL only reads the pixels here, the cast does not let it write them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(bitmap.Pixels().data()), bitmap.Width(), bitmap.Height(), 32, bitmap.Width() * 4,
        SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        spdlog::error("render: cannot wrap a picture for {}: {}", path.string(), SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.string().c_str()) == 0;
    if (!saved) spdlog::error("render: cannot write {}: {}", path.string(), IMG_GetError());
    // Frees the surface alone, whether or not the write worked; the pixels still belong to the
    // bitmap.
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine::render
