#include "game/debug/vibration_cheats.hpp"

#include <limits>

namespace cheats {

namespace {

constexpr const char* KCategory = "Vibration";

std::vector<std::string> VibrationTypeNames() {
    return {"Error", "Success", "Warning", "Light", "Medium", "Heavy", "Soft", "Rigid", "Selection"};
}

}  // namespace

std::vector<CheatOption> VibrationCheats::Options() {
    auto type = CheatOption::Value(
        "VibrationTypeIos", CheatKind::Choice, KCategory,
        [this] { return static_cast<double>(_service.GetVibrationType()); },
        [this](double value) {
            _service.SetVibrationType(static_cast<vibration::VibrationType>(static_cast<int>(value)));
            Announce("VibrationTypeIos");
        });
    type.choices = VibrationTypeNames();
    auto duration = CheatOption::Value(
        "VibrateDurationAndroid", CheatKind::Integer, KCategory, [this] { return double(_config.VibrateDuration()); },
        [this](double value) {
            _config.SetVibrateDuration(static_cast<int>(value));
            Announce("VibrateDurationAndroid");
        });
    auto amplitude = CheatOption::Value(
        "VibrateAmplitudeAndroid", CheatKind::Integer, KCategory, [this] { return double(_config.VibrateAmplitude()); },
        [this](double value) {
            _config.SetVibrateAmplitude(static_cast<int>(value));
            Announce("VibrateAmplitudeAndroid");
        });
    // A negative length is no vibration a device can play.
    duration.range = CheatRange{0, double(std::numeric_limits<int>::max()), 1};
    amplitude.range = CheatRange{-1, 255, 1};
    return {type, duration, amplitude};
}

}  // namespace cheats
