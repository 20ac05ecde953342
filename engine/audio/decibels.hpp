#pragma once
// Mixer levels are decibels: 0 dB is full volume, −80 dB and below is silence.
#include <algorithm>
#include <cmath>

namespace engine::audio {

inline constexpr float KMinDecibels = -80.0f;
inline constexpr float KDefaultDecibels = 0.0f;
// Boosting above this only clips.
inline constexpr float KMaxDecibels = 20.0f;

inline float DecibelsToLinear(float decibels) {
    if (!(decibels > KMinDecibels)) return 0.0f;  // NaN is silent too
    return std::pow(10.0f, std::min(decibels, KMaxDecibels) / 20.0f);
}

inline float LinearToDecibels(float linear) {
    if (!(linear > 0.0f)) return KMinDecibels;
    return std::clamp(20.0f * std::log10(linear), KMinDecibels, KMaxDecibels);
}

}  // namespace engine::audio
