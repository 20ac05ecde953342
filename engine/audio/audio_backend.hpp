#pragma once
// Where voices become sound. The mixer decides what plays, for how long and how
// loud; a backend only carries those decisions out (SDL2_mixer) or writes them down
// (recording). Volumes are final linear gains in [0, 1], group levels included.
#include <string_view>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/mixer_group.hpp"

namespace engine::audio {

using VoiceId = int;

struct VoiceStart {
    VoiceId voice = 0;
    MixerGroup group = MixerGroup::SoundEffects;
    AudioClipPtr clip;
    float volume = 1.0f;
    // Already clamped; a backend applies it by resampling the clip.
    double pitch = 1.0;
    bool loop = false;
};

enum class VoiceEnd {
    Stopped,   // cut off by the game
    Finished,  // reached the clip's end; the backend may let the last samples drain
};

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    virtual void StartVoice(const VoiceStart& start) = 0;
    virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;
    virtual void EndVoice(VoiceId voice, VoiceEnd end) = 0;
    // Every accepted write of an exposed mixer parameter, also one that changes nothing.
    virtual void ParameterWritten(std::string_view name, float decibels) = 0;
};

}  // namespace engine::audio
