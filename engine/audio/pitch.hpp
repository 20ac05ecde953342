#pragma once
// Pitch is a playback speed: 1 is as recorded, 2 an octave up at half the length.
// Content may ask for any value (a chain's pitch grows with its length, a negative
// step can reach 0), so it is kept to two octaves either way: 0 would never end and
// resampling by it would need endless memory.
#include <algorithm>
#include <cmath>

namespace engine::audio {

inline constexpr double KMinPitch = 0.25;
inline constexpr double KMaxPitch = 4.0;

inline double ClampPitch(double pitch) {
    if (std::isnan(pitch)) return 1.0;
    return std::clamp(pitch, KMinPitch, KMaxPitch);
}

}  // namespace engine::audio
