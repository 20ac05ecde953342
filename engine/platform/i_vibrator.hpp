#pragma once

namespace engine::platform {

// The device's vibration motor.
class IVibrator {
public:
    virtual ~IVibrator() = default;
    virtual void Vibrate(int milliseconds) = 0;
};

}  // namespace engine::platform
