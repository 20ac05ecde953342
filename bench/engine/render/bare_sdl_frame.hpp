#pragma once
// The floor the engine's drawing is measured against: the same textures blitted
// by hand with SDL, no scene tree, no caches to consult.
#include <SDL.h>
#include <SDL_ttf.h>

#include <vector>

#include "bench/engine/render/frame_art.hpp"

namespace bench {

class BareSdlFrame final {
public:
    BareSdlFrame(SDL_Renderer* renderer, const FrameArt& art);
    BareSdlFrame(const BareSdlFrame&) = delete;
    BareSdlFrame& operator=(const BareSdlFrame&) = delete;
    ~BareSdlFrame();

    void Draw();

private:
    SDL_Texture* Upload(const engine::gfx::Bitmap& bitmap, bool blend);

    SDL_Renderer* _renderer;
    const FrameArt& _art;
    SDL_Texture* _background;
    SDL_Texture* _panel;
    std::vector<SDL_Texture*> _elements;
    std::vector<SDL_Texture*> _texts;
};

}  // namespace bench
