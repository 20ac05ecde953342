/*
 * Plays voices by giving each a mixer channel and a chunk of PCM already in the device's format.
 * StartVoice picks the channel, builds the chunk and records both in _channels; later calls find
 * the channel again by voice id. If the constructor fails, _channels stays empty and _open false,
 * which turns the voice calls into no-ops.
 */
#include "engine/audio/sdl/sdl_audio_backend.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::audio {

// PCM bytes in the device's format and the chunk that points into them.
class SdlAudioBackend::Chunk final {
public:
    // The mixer chunk points into _bytes without copying them, so _bytes must be declared, and so
    // filled, before _chunk. Copying is deleted because two owners would free the same chunk.
    explicit Chunk(std::vector<Uint8> bytes)
        : _bytes(std::move(bytes)), _chunk(Mix_QuickLoad_RAW(_bytes.data(), static_cast<Uint32>(_bytes.size()))) {}
    ~Chunk() {
        if (_chunk) Mix_FreeChunk(_chunk);  // halts any channel still playing it
    }
    Chunk(const Chunk&) = delete;
    Chunk& operator=(const Chunk&) = delete;

    Mix_Chunk* Get() const { return _chunk; }

private:
    std::vector<Uint8> _bytes;
    Mix_Chunk* _chunk;
};

namespace {

constexpr int KChunkFrames = 1024;

int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudioBackend::SdlAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::warn("audio: no audio subsystem ({}); playing silently", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(AudioClip::KSampleRate, AUDIO_S16SYS, 2, KChunkFrames) != 0) {
        spdlog::warn("audio: cannot open the audio device ({}); playing silently", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The device may have opened with another rate, format or channel count than requested;
    // MakeChunk converts to what is read here.
    Mix_QuerySpec(&_deviceRate, &_deviceFormat, &_deviceChannels);
    Mix_AllocateChannels(KChannelCount);
    Mix_ReserveChannels(KReservedChannels);
    _channels.resize(KChannelCount);
    _open = true;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (!_open) return;
    // Order matters: playback stops first, then the chunks are freed while the mixer is still
    // open, then the device closes.
    Mix_HaltChannel(-1);
    _channels.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::StartVoice(const VoiceStart& start) {
    if (!_open) return;
    const int channel = ChannelFor(start.group);
    if (channel < 0) {
        spdlog::debug("audio: every channel is busy; \"{}\" stays silent", start.clip->Name());
        return;
    }
    // Built before the channel is halted, so a failed conversion leaves whatever plays there
    // untouched.
    std::unique_ptr<Chunk> chunk = MakeChunk(*start.clip, start.pitch);
    if (!chunk || !chunk->Get()) return;
    Mix_HaltChannel(channel);
    Mix_Volume(channel, MixVolume(start.volume));
    if (Mix_PlayChannel(channel, chunk->Get(), start.loop ? -1 : 0) < 0) {
        spdlog::warn("audio: cannot play \"{}\": {}", start.clip->Name(), Mix_GetError());
        return;
    }
    // Replacing the entry frees the channel's previous chunk, which is no longer playing after the
    // halt above.
    _channels[channel] = {start.voice, std::move(chunk)};
}

void SdlAudioBackend::SetVoiceVolume(VoiceId voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void SdlAudioBackend::EndVoice(VoiceId voice, VoiceEnd end) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (end == VoiceEnd::Finished) {
        _channels[channel].voice = 0;  // the chunk plays out and is freed when the channel is reused
        return;
    }
    Mix_HaltChannel(channel);
    _channels[channel] = {};
}

void SdlAudioBackend::ParameterWritten(std::string_view, float) {}

std::unique_ptr<SdlAudioBackend::Chunk> SdlAudioBackend::MakeChunk(const AudioClip& clip, double pitch) const {
    const std::vector<int16_t> pcm = clip.Resampled(pitch)->ToInt16();
    if (pcm.empty()) return nullptr;
    SDL_AudioCVT convert;
    // A negative result is an error; 0 means the formats already match, and convert.needed is then
    // 0 too.
    if (SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, static_cast<Uint8>(clip.Channels()), AudioClip::KSampleRate,
                          _deviceFormat, static_cast<Uint8>(_deviceChannels), _deviceRate) < 0) {
        spdlog::warn("audio: cannot convert \"{}\" for the device: {}", clip.Name(), SDL_GetError());
        return nullptr;
    }
    const auto length = static_cast<int>(pcm.size() * sizeof(int16_t));
    // SDL converts in place, so the buffer must hold the largest intermediate size: 2000 bytes
    // with a len_mult of 2 need 4000.
    std::vector<Uint8> bytes(static_cast<std::size_t>(length) * static_cast<std::size_t>(convert.len_mult));
    std::memcpy(bytes.data(), pcm.data(), static_cast<std::size_t>(length));
    convert.buf = bytes.data();
    convert.len = length;
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) {
        spdlog::warn("audio: cannot convert \"{}\" for the device: {}", clip.Name(), SDL_GetError());
        return nullptr;
    }
    bytes.resize(static_cast<std::size_t>(convert.needed ? convert.len_cvt : length));
    return std::make_unique<Chunk>(std::move(bytes));
}

// A music deck gets its fixed channel even when busy, so a new track replaces the old one. Other
// voices ask the mixer, not _channels, what is idle, because a finished voice has id 0 while its
// sound may still be draining.
int SdlAudioBackend::ChannelFor(MixerGroup group) const {
    if (group == MixerGroup::MusicDeck1) return 0;
    if (group == MixerGroup::MusicDeck2) return 1;
    for (int channel = KReservedChannels; channel < KChannelCount; ++channel) {
        if (Mix_Playing(channel) == 0) return channel;
    }
    return -1;
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
    // Id 0 marks a channel without a voice, so looking it up would match an unused channel.
    if (voice == 0) return -1;
    for (int channel = 0; channel < static_cast<int>(_channels.size()); ++channel) {
        if (_channels[channel].voice == voice) return channel;
    }
    return -1;
}

}  // namespace engine::audio
