#pragma once
// The floor a frame's drawing is measured against: its recorded draw calls
// turned, once, into plain SDL2 calls on textures uploaded beforehand (texts
// rendered once with SDL_ttf), so a replay is the blits and fills alone, no scene
// tree, no draw list, no cache to consult.
#include <SDL.h>

#include <map>
#include <vector>

#include "bench/app/draw_recording.hpp"
#include "engine/render/screen_fit.hpp"

namespace bench {

class BareReplay final {
public:
    BareReplay(SDL_Renderer* renderer, const DrawRecording& recording, const engine::render::ScreenFit& fit);
    BareReplay(const BareReplay&) = delete;
    BareReplay& operator=(const BareReplay&) = delete;
    ~BareReplay();

    // Clears the window and replays every call, flushed as the engine flushes.
    void Draw() const;

private:
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect source;
        SDL_FRect dest;
        double angle;
        SDL_FPoint center;
        SDL_RendererFlip flip;
        SDL_Color tint;
        SDL_BlendMode blend;
    };
    struct Fill {
        SDL_FRect rect;
        SDL_Color color;
    };
    struct Geometry {
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    struct Clip {
        SDL_Rect rect;
    };
    using Step = std::variant<Copy, Fill, Geometry, Clip>;

    SDL_Texture* Texture(const engine::gfx::BitmapPtr& bitmap);

    SDL_Renderer* _renderer;
    std::map<uint64_t, SDL_Texture*> _textures;  // by bitmap id
    std::vector<SDL_Texture*> _texts;
    std::vector<Step> _steps;
};

}  // namespace bench
