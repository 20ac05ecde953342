#pragma once

namespace vibration {

// The Android vibration plug-in.
class IVibrationPlugin {
public:
    virtual ~IVibrationPlugin() = default;
    virtual void Initialize() = 0;
    // One vibration of `milliseconds` at `amplitude` (−1: the device default),
    // without cancelling one still running.
    virtual void Vibrate(int milliseconds, int amplitude) = 0;
};

}  // namespace vibration
