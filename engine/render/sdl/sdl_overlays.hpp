#pragma once
// What a window shows over the game besides the scene (a debug build's tools): each
// overlay sees every window event before the game and may keep it, and draws after
// the scene on the frames that are drawn. A headless run without pixels has no
// window, so its overlays neither see events nor draw.
#include <SDL.h>

#include <algorithm>
#include <vector>

namespace engine::render::sdl {

class ISdlOverlay {
public:
    virtual ~ISdlOverlay() = default;
    // True when the event was the overlay's and the game must not see it.
    virtual bool HandleEvent(const SDL_Event& event) = 0;
    virtual void Draw(SDL_Window& window, SDL_Renderer& renderer) = 0;
};

// The overlays of one window, in the order added; the owner of each removes it before it ends.
class SdlOverlays final {
public:
    void Add(ISdlOverlay& overlay) { _overlays.push_back(&overlay); }
    void Remove(const ISdlOverlay& overlay) { std::erase(_overlays, &overlay); }
    bool Empty() const { return _overlays.empty(); }

    bool HandleEvent(const SDL_Event& event) {
        return std::ranges::any_of(_overlays, [&](ISdlOverlay* overlay) { return overlay->HandleEvent(event); });
    }
    void Draw(SDL_Window& window, SDL_Renderer& renderer) {
        for (ISdlOverlay* overlay : _overlays) overlay->Draw(window, renderer);
    }

private:
    std::vector<ISdlOverlay*> _overlays;
};

}  // namespace engine::render::sdl
