/*
 * Drains SDL's queue on each Pump call and turns what the overlays leave into calls on the pointer
 * router or the app events. Handle picks the call by event type and passes touches to
 * HandleFinger, which remembers between events which finger it follows. Events given straight to
 * Handle skip the overlays.
 */
#include "engine/input/sdl_event_pump.hpp"

namespace engine::input {

void SdlEventPump::Pump(const render::ScreenFit& fit) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (!_overlays.HandleEvent(event)) Handle(event, fit);
}

void SdlEventPump::Handle(const SDL_Event& event, const render::ScreenFit& fit) {
    auto mouseAt = [&](int x, int y) {
        return fit.WindowToReference({static_cast<float>(x), static_cast<float>(y)});
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a touch as a mouse event with this id; without the check one tap
            // would press twice, here and through HandleFinger.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                _router.Down(mouseAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                _router.Up(mouseAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) _router.Move(mouseAt(event.motion.x, event.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event.tfinger, fit); break;
        case SDL_KEYDOWN:
            // A held key sends repeated key downs; skipping them makes one long press go back
            // once.
            if (!event.key.repeat &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
                _events.PressBack();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_HIDDEN)
                _events.Minimize();
            else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN)
                _events.Restore();
            break;
        case SDL_APP_WILLENTERBACKGROUND: _events.Minimize(); break;
        case SDL_APP_DIDENTERFOREGROUND: _events.Restore(); break;
        case SDL_QUIT: _events.RequestQuit(); break;
        default: break;
    }
}

void SdlEventPump::HandleFinger(const SDL_TouchFingerEvent& finger, const render::ScreenFit& fit) {
    // Finger positions are fractions of the window.
    const gfx::Vec2 at = fit.WindowToReference({finger.x * fit.WindowWidth(), finger.y * fit.WindowHeight()});
    if (finger.type == SDL_FINGERDOWN) {
        if (_fingerDown) return;  // one pointer: later fingers are ignored
        _fingerDown = true;
        _finger = finger.fingerId;
        _router.Down(at);
        return;
    }
    // The id alone is not enough, as _finger keeps its last value after the finger lifts.
    if (!_fingerDown || finger.fingerId != _finger) return;
    if (finger.type == SDL_FINGERMOTION) {
        _router.Move(at);
    } else {
        // Only a new touch can take over now: a finger already resting sends no second down event,
        // so its moves stay ignored.
        _fingerDown = false;
        _router.Up(at);
    }
}

}  // namespace engine::input
