#pragma once
#include "engine/platform/i_vibrator.hpp"
#include "game/frame/vibration/i_vibration_plugin.hpp"

namespace vibration {

// The plug-in over the device's motor. The motor has no amplitude control, so
// every tick runs at the device's own strength.
class DeviceVibrationPlugin final : public IVibrationPlugin {
public:
    explicit DeviceVibrationPlugin(engine::platform::IVibrator& vibrator) : _vibrator(vibrator) {}

    void Initialize() override {}
    void Vibrate(int milliseconds, int /*amplitude*/) override { _vibrator.Vibrate(milliseconds); }

private:
    engine::platform::IVibrator& _vibrator;
};

}  // namespace vibration
