#pragma once
// Voice volumes are linear gains from 0 (silent) to 1 (as recorded); content may
// hand in anything, and a value that is not a number is silent.
#include <algorithm>
#include <cmath>

namespace engine::audio {

inline float ClampVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

}  // namespace engine::audio
