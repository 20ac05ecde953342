#pragma once
// Exposed volume parameters (decibels, one per group, see mixer_group.hpp), the
// ducking of the other groups while a ducked effect sounds, and the voices that
// sources have started. A voice's gain is its own volume × its group's effective
// level; the mixer sends a new gain to the backend whenever a parameter or the duck
// state changes it. Voices keep their own clock, advanced by Update with real time,
// so a one-shot ends after its clip's length even when no device plays it.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/mixer_group.hpp"

namespace engine::audio {

class AudioMixer final {
public:
    static constexpr float KDefaultDuckDecibels = -12.0f;

    // The backend must outlive the mixer; the mixer must outlive its sources.
    explicit AudioMixer(IAudioBackend& backend, float duckDecibels = KDefaultDuckDecibels);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // false for a name the mixer does not expose or a value that is not a number.
    // Levels are kept within [−80, +20] dB.
    bool SetFloat(std::string_view name, float decibels);
    std::optional<float> GetFloat(std::string_view name) const;

    // The group's level as a linear gain, groups above it and ducking included.
    float EffectiveVolume(MixerGroup group) const;
    // True while any voice of the ducked effects group plays.
    bool Ducking() const { return _ducking; }
    float DuckDecibels() const { return _duckDecibels; }

    // Advances every voice by real (unscaled) seconds; voices past their clip's end finish.
    void Update(double seconds);

    // Voices, for AudioSource. A voice of an empty or missing clip does not start: 0.
    VoiceId StartVoice(MixerGroup group, AudioClipPtr clip, float volume, double pitch, bool loop);
    void StopVoice(VoiceId voice);
    void SetVoiceVolume(VoiceId voice, float volume);
    bool IsPlaying(VoiceId voice) const;
    // Position within the clip, seconds; 0 for a voice that is not playing.
    double VoiceTime(VoiceId voice) const;

private:
    struct Voice {
        VoiceId id;
        MixerGroup group;
        AudioClipPtr clip;
        float volume;
        double pitch;
        bool loop;
        double time = 0;
        float sentGain = 0;
    };

    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    float GainOf(const Voice& voice) const;
    void RefreshDucking();
    void SendGains();

    IAudioBackend& _backend;
    float _duckDecibels;
    std::array<float, KMixerGroupCount> _decibels{};
    std::vector<Voice> _voices;
    VoiceId _nextVoice = 1;
    bool _ducking = false;
};

}  // namespace engine::audio
