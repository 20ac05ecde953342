#pragma once
#include <utility>

#include "engine/audio/audio_clip.hpp"

namespace audio {

// One named sound effect: its clip and how loud and how high it plays. Without a
// clip it plays nothing.
class SoundReference final {
public:
    SoundReference() = default;
    SoundReference(engine::audio::AudioClipPtr clip, float pitch, float volume)
        : _audioClip(std::move(clip)), _pitch(pitch), _volume(volume) {}

    const engine::audio::AudioClipPtr& AudioClip() const { return _audioClip; }
    // 0 to 2.
    float Pitch() const { return _pitch; }
    // 0 to 1.
    float Volume() const { return _volume; }

private:
    engine::audio::AudioClipPtr _audioClip;
    float _pitch = 1;
    float _volume = 1;
};

}  // namespace audio
