#include "game/frame/pause/pause_service.hpp"

#include <algorithm>
#include <cmath>

namespace pausing {

namespace {
constexpr double KFixedStepsPerSecond = 60;
}  // namespace

PauseService::PauseService(lifetime::IDisposer& disposer, engine::loop::GameTime& time)
    : _disposer(disposer), _time(time) {}

void PauseService::Initialize() {
    _disposer.Add(_paused.Subscribe([this](bool) { ApplyTimeScale(); }));
}

void PauseService::SetTimeScale(double scale) {
    // Not a number is no speed: the game goes on as it was.
    if (std::isnan(scale)) return;
    _timeScale.SetValue(std::clamp(scale, KMinimumTimeScale, KMaximumTimeScale));
    _time.SetFixedDeltaTime(_timeScale.Value() / KFixedStepsPerSecond);
    ApplyTimeScale();
}

void PauseService::ApplyTimeScale() { _time.SetTimeScale(_paused.Value() ? 0 : _timeScale.Value()); }

}  // namespace pausing
