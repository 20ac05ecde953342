#pragma once
// Voices on SDL2_mixer channels. Channels 0 and 1 are reserved for the two music
// decks; every other voice takes the first idle channel of the rest. A clip becomes
// a chunk when its voice starts: resampled by the voice's pitch and converted to the
// device's format. Gains are channel volumes. A chunk stays with its channel until
// the channel is reused, so a finished voice may drain its last buffer safely.
// When no device can be opened the backend logs a warning and stays silent.
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.hpp"

struct Mix_Chunk;

namespace engine::audio {

class SdlAudioBackend final : public IAudioBackend {
public:
    static constexpr int KChannelCount = 16;
    static constexpr int KReservedChannels = 2;

    // One per program: it opens and closes the audio device.
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // False when the device could not be opened and everything is silent.
    bool IsOpen() const { return _open; }

    void StartVoice(const VoiceStart& start) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    void EndVoice(VoiceId voice, VoiceEnd end) override;
    void ParameterWritten(std::string_view name, float decibels) override;

private:
    class Chunk;

    struct Channel {
        VoiceId voice = 0;
        std::unique_ptr<Chunk> chunk;
    };

    std::unique_ptr<Chunk> MakeChunk(const AudioClip& clip, double pitch) const;
    int ChannelFor(MixerGroup group) const;
    int ChannelOf(VoiceId voice) const;

    bool _open = false;
    int _deviceRate = 0;
    unsigned short _deviceFormat = 0;
    int _deviceChannels = 0;
    std::vector<Channel> _channels;
};

}  // namespace engine::audio
