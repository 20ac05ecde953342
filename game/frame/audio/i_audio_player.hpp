#pragma once
#include "engine/audio/audio_clip.hpp"

namespace audio {

// The sources that make the game's sound: two music decks that crossfade, one
// source for plain effects and one for effects that duck everything else.
class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;
    virtual void PlayMusic(engine::audio::AudioClipPtr clip) = 0;
    virtual void PlaySfx(engine::audio::AudioClipPtr clip) = 0;
    // volume 0 to 1 (an in-exponential curve makes it sound even), pitch as a speed.
    virtual void PlaySfx(engine::audio::AudioClipPtr clip, float volume, float pitch) = 0;
    virtual void PlayDuckedSfx(engine::audio::AudioClipPtr clip) = 0;
    virtual void PlayDuckedSfx(engine::audio::AudioClipPtr clip, float volume, float pitch) = 0;
};

}  // namespace audio
