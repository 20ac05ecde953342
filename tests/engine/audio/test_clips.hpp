#pragma once
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace engine::audio {

// A clip of the given length whose samples do not matter.
inline AudioClipPtr SilentClip(std::string name, double seconds) {
    const auto frames = static_cast<std::size_t>(std::llround(seconds * AudioClip::KSampleRate));
    return std::make_shared<AudioClip>(std::move(name), 1, std::vector<float>(frames, 0.0f));
}

}  // namespace engine::audio
