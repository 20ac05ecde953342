/*
 * Each switch updates the flag before publishing, so a subscriber reading IsMinimized sees the new
 * state.
 */
#include "engine/input/app_events.hpp"

namespace engine::input {

void AppEvents::Minimize() {
    if (_isMinimized) return;
    _isMinimized = true;
    _minimized.OnNext({});
}

void AppEvents::Restore() {
    if (!_isMinimized) return;
    _isMinimized = false;
    _restored.OnNext({});
}

}  // namespace engine::input
