#include "game/debug/time_cheats.hpp"

namespace cheats {

std::vector<CheatOption> TimeCheats::Options() {
    auto timeScale = CheatOption::Value(
        "TimeScale", CheatKind::Number, "Time", [this] { return _pause.TimeScale().Value(); },
        [this](double scale) { _pause.SetTimeScale(scale); });
    timeScale.range = CheatRange{pausing::IPauseService::KMinimumTimeScale, pausing::IPauseService::KMaximumTimeScale, 0.1};
    return {timeScale};
}

}  // namespace cheats
