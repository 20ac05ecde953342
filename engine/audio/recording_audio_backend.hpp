#pragma once
// A silent backend that writes down, in order, every voice started (clip, group,
// gain, pitch, loop), every gain change, every end and every mixer parameter write.
// Tests read it; --headless runs play through it.
#include <string>
#include <vector>

#include "engine/audio/audio_backend.hpp"

namespace engine::audio {

struct AudioEvent {
    enum class Kind { Start, Volume, Stop, Finish, Parameter };

    Kind kind = Kind::Start;
    VoiceId voice = 0;
    std::string clip{};  // Start only
    MixerGroup group = MixerGroup::SoundEffects;  // Start only
    float volume = 0;  // Start and Volume: the final gain
    double pitch = 1;
    bool loop = false;
    std::string parameter{};  // Parameter only
    float decibels = 0;

    bool operator==(const AudioEvent&) const = default;
};

class RecordingAudioBackend final : public IAudioBackend {
public:
    void StartVoice(const VoiceStart& start) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    void EndVoice(VoiceId voice, VoiceEnd end) override;
    void ParameterWritten(std::string_view name, float decibels) override;

    const std::vector<AudioEvent>& Events() const { return _events; }
    std::vector<AudioEvent> EventsOf(AudioEvent::Kind kind) const;
    void Clear() { _events.clear(); }

private:
    std::vector<AudioEvent> _events;
};

}  // namespace engine::audio
