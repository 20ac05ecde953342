/*
 * Links the paused flag to game time through one subscription, made in Initialize and handed to
 * the disposer.
 */
#include "game/frame/pause/pause_service.hpp"

namespace pausing {

PauseService::PauseService(lifetime::IDisposer& disposer, engine::loop::GameTime& time)
    : _disposer(disposer), _time(time) {}

void PauseService::Initialize() {
    // A reactive property hands its current value to a new subscriber, so the initial true sets
    // the scale to 0 at once.
    _disposer.Add(_paused.Subscribe([this](bool paused) { _time.SetTimeScale(paused ? 0 : 1); }));
}

}  // namespace pausing
