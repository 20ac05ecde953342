#pragma once

namespace vibration {

// The tick's length and strength; the debug panel changes them while the game runs.
class VibrationConfig final {
public:
    static constexpr int KDefaultVibrateDuration = 4;
    // Asks the device for its own default amplitude.
    static constexpr int KDefaultVibrateAmplitude = -1;

    // Milliseconds.
    int VibrateDuration() const { return _vibrateDuration; }
    void SetVibrateDuration(int milliseconds) { _vibrateDuration = milliseconds; }
    // −1 for the device default, else 1 to 255.
    int VibrateAmplitude() const { return _vibrateAmplitude; }
    void SetVibrateAmplitude(int amplitude) { _vibrateAmplitude = amplitude; }

private:
    int _vibrateDuration = KDefaultVibrateDuration;
    int _vibrateAmplitude = KDefaultVibrateAmplitude;
};

}  // namespace vibration
