/*
 * Puts the platform check before both plug-in calls, so off Android the plug-in is never even
 * initialized.
 */
#include "game/frame/vibration/vibration_service.hpp"

namespace vibration {

void VibrationService::Initialize() {
    if (OnAndroid()) _plugin.Initialize();
}

void VibrationService::Vibrate() {
    if (!OnAndroid() || !VibrationEnabled()) return;
    _plugin.Vibrate(_config.VibrateDuration(), _config.VibrateAmplitude());
}

}  // namespace vibration
