#pragma once

namespace vibration {

// Haptic styles, for platforms with styled haptics.
enum class VibrationType {
    Error = 0,
    Success = 1,
    Warning = 2,
    Light = 3,
    Medium = 4,
    Heavy = 5,
    Soft = 6,
    Rigid = 7,
    Selection = 8
};

}  // namespace vibration
