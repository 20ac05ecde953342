#pragma once
#include "game/frame/vibration/vibration_type.hpp"

namespace vibration {

// The haptic tick that follows the chain under the player's finger, behind the
// player's vibration switch.
class IVibrationService {
public:
    virtual ~IVibrationService() = default;
    virtual bool VibrationEnabled() const = 0;
    virtual void SetVibrationEnabled(bool enabled) = 0;
    virtual void Vibrate() = 0;
    virtual VibrationType GetVibrationType() const = 0;
    virtual void SetVibrationType(VibrationType type) = 0;
};

}  // namespace vibration
