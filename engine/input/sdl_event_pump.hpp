#pragma once
// Turns SDL's events into the game's input: the left mouse button or the first
// finger as the one pointer (window pixels mapped to reference pixels through the
// screen fit; the mouse events SDL makes up from touches are ignored), Escape and
// the Android back key as the back key, minimise/restore and the app going to and
// from the background as app events, a window close as a quit request. The
// window's overlays see each event first and may keep it from the game.
#include <SDL.h>

#include "engine/input/app_events.hpp"
#include "engine/input/pointer_router.hpp"
#include "engine/render/screen_fit.hpp"
#include "engine/render/sdl/sdl_overlays.hpp"

namespace engine::input {

class SdlEventPump final {
public:
    SdlEventPump(PointerRouter& router, AppEvents& events, render::sdl::SdlOverlays& overlays)
        : _router(router), _events(events), _overlays(overlays) {}

    // Handles every pending event.
    void Pump(const render::ScreenFit& fit);
    void Handle(const SDL_Event& event, const render::ScreenFit& fit);

private:
    void HandleFinger(const SDL_TouchFingerEvent& finger, const render::ScreenFit& fit);

    PointerRouter& _router;
    AppEvents& _events;
    render::sdl::SdlOverlays& _overlays;
    SDL_FingerID _finger = 0;
    bool _fingerDown = false;
};

}  // namespace engine::input
