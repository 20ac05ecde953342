#include "engine/platform/app_lifecycle.hpp"

namespace engine::platform {

void AppLifecycle::SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    _pause.OnNext(paused);
}

void AppLifecycle::SetFocused(bool focused) {
    if (focused == _focused) return;
    _focused = focused;
    _focus.OnNext(focused);
}

void AppLifecycle::Quit() {
    // Marked before publishing, so a quit signalled again from inside a quit
    // subscriber publishes nothing more.
    if (_hasQuit) return;
    _hasQuit = true;
    _quit.OnNext(rx::Unit{});
    _quit.OnCompleted();
}

}  // namespace engine::platform
