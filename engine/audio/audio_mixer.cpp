/*
 * Keeps the list of running voices and folds each one's volume, group chain and duck state into a
 * single gain for the backend. Changes to a parameter, a voice volume or the duck state all end in
 * SendGains, which recomputes every voice but passes on only gains that differ from the last one
 * sent. Voices leave the list through StopVoice or when Update carries them past their clip's end,
 * and both paths then recheck ducking.
 */
#include "engine/audio/audio_mixer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/decibels.hpp"
#include "engine/audio/pitch.hpp"
#include "engine/audio/volume.hpp"

namespace engine::audio {
namespace {

std::optional<MixerGroup> GroupOfParameter(std::string_view name) {
    for (const MixerGroupInfo& info : KMixerGroups) {
        if (info.volumeParameter == name) return info.group;
    }
    return std::nullopt;
}

}  // namespace

// The duck amount is held to at most 0 dB, so ducking can lower the other groups but never boost
// them.
AudioMixer::AudioMixer(IAudioBackend& backend, float duckDecibels)
    : _backend(backend), _duckDecibels(std::clamp(duckDecibels, KMinDecibels, 0.0f)) {
    _decibels.fill(KDefaultDecibels);
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    const std::optional<MixerGroup> group = GroupOfParameter(name);
    // NaN has to be refused here, since std::clamp would let it through into the stored level.
    if (!group || std::isnan(decibels)) return false;
    decibels = std::clamp(decibels, KMinDecibels, KMaxDecibels);
    _decibels[static_cast<int>(*group)] = decibels;
    _backend.ParameterWritten(name, decibels);
    SendGains();
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    const std::optional<MixerGroup> group = GroupOfParameter(name);
    if (!group) return std::nullopt;
    return _decibels[static_cast<int>(*group)];
}

// The duck factor is applied once, outside the walk up the tree, not once per level. With Music at
// −20 dB, the other levels at 0 and a −12 dB duck, a MusicDeck1 voice gets 0.25 × 1 × 0.1 × 1,
// about 0.025.
float AudioMixer::EffectiveVolume(MixerGroup group) const {
    // The ducked group lowers everyone but itself.
    float volume = _ducking && group != MixerGroup::DuckedSoundEffects ? DecibelsToLinear(_duckDecibels) : 1.0f;
    for (std::optional<MixerGroup> at = group; at; at = GroupInfo(*at).parent) {
        volume *= DecibelsToLinear(_decibels[static_cast<int>(*at)]);
    }
    return volume;
}

void AudioMixer::Update(double seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0)) return;
    std::vector<VoiceId> finished;
    for (Voice& voice : _voices) {
        // The clock counts seconds of the clip, not real ones: at pitch 2, half a second moves it
        // by 1, so a 2 second clip ends after 1 real second.
        voice.time += seconds * voice.pitch;
        const double length = voice.clip->Duration();
        if (!voice.loop && voice.time >= length) {
            finished.push_back(voice.id);
        } else if (voice.loop) {
            // Keeps the overshoot, so a 4 second loop at 4.5 goes on from 0.5. The length is above
            // zero because StartVoice refuses empty clips.
            voice.time = std::fmod(voice.time, length);
        }
    }
    if (finished.empty()) return;
    // Ended voices must be out of the list before RefreshDucking scans it, or a finished ducked
    // effect would hold the others down.
    std::erase_if(_voices, [&](const Voice& voice) { return std::ranges::find(finished, voice.id) != finished.end(); });
    for (VoiceId voice : finished) _backend.EndVoice(voice, VoiceEnd::Finished);
    RefreshDucking();
}

VoiceId AudioMixer::StartVoice(MixerGroup group, AudioClipPtr clip, float volume, double pitch, bool loop) {
    if (!clip || clip->FrameCount() == 0) return 0;
    // Ids start at 1 and are not reused, which leaves 0 free to mean no voice and lets callers
    // keep an old id without it matching a newer voice.
    const VoiceId id = _nextVoice++;
    Voice voice{.id = id, .group = group, .clip = std::move(clip), .volume = ClampVolume(volume),
                .pitch = ClampPitch(pitch), .loop = loop};
    // Duck the others before a ducked voice starts, so they never sound over it at full level.
    if (group == MixerGroup::DuckedSoundEffects && !_ducking) {
        _ducking = true;
        SendGains();
    }
    // Taken after the duck state is settled and handed over with the start, so SendGains does not
    // send the same gain again.
    voice.sentGain = GainOf(voice);
    _voices.push_back(voice);
    _backend.StartVoice({.voice = id, .group = group, .clip = voice.clip, .volume = voice.sentGain,
                         .pitch = voice.pitch, .loop = loop});
    return id;
}

void AudioMixer::StopVoice(VoiceId voice) {
    // An id that is 0 or already ended is ignored, so the backend hears of each end once;
    // AudioSource relies on this.
    if (!Find(voice)) return;
    std::erase_if(_voices, [voice](const Voice& each) { return each.id == voice; });
    _backend.EndVoice(voice, VoiceEnd::Stopped);
    RefreshDucking();
}

void AudioMixer::SetVoiceVolume(VoiceId voice, float volume) {
    Voice* found = Find(voice);
    if (!found) return;
    found->volume = ClampVolume(volume);
    SendGains();
}

bool AudioMixer::IsPlaying(VoiceId voice) const { return Find(voice) != nullptr; }

double AudioMixer::VoiceTime(VoiceId voice) const {
    const Voice* found = Find(voice);
    return found ? found->time : 0.0;
}

AudioMixer::Voice* AudioMixer::Find(VoiceId voice) {
    auto found = std::ranges::find(_voices, voice, &Voice::id);
    return found == _voices.end() ? nullptr : &*found;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId voice) const {
    auto found = std::ranges::find(_voices, voice, &Voice::id);
    return found == _voices.end() ? nullptr : &*found;
}

float AudioMixer::GainOf(const Voice& voice) const { return voice.volume * EffectiveVolume(voice.group); }

// Ducking lasts until the last ducked voice is gone: when one of two overlapping effects ends, the
// scan still finds the other and nothing changes.
void AudioMixer::RefreshDucking() {
    const bool ducking = std::ranges::any_of(
        _voices, [](const Voice& voice) { return voice.group == MixerGroup::DuckedSoundEffects; });
    if (ducking == _ducking) return;
    _ducking = ducking;
    SendGains();
}

void AudioMixer::SendGains() {
    for (Voice& voice : _voices) {
        const float gain = GainOf(voice);
        if (gain == voice.sentGain) continue;
        voice.sentGain = gain;
        _backend.SetVoiceVolume(voice.id, gain);
    }
}

}  // namespace engine::audio
