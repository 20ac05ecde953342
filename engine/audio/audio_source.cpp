/*
 * Remembers the ids of the voices it has started and leaves clocks and gains to the mixer. The
 * mixer does not report back when a voice ends, so the source asks IsPlaying and drops ended
 * one-shots before it adds one or changes the volume.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/pitch.hpp"
#include "engine/audio/volume.hpp"

namespace engine::audio {

AudioSource::AudioSource(AudioMixer& mixer, MixerGroup group) : _mixer(mixer), _group(group) {}

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetVolume(float volume) {
    _volume = ClampVolume(volume);
    ForgetEnded();
    // The main id may be 0 or long ended; the mixer ignores both. One-shots keep their own scale:
    // volume 0.5 with scale 0.4 gives 0.2.
    _mixer.SetVoiceVolume(_main, _volume);
    for (const OneShot& shot : _oneShots) _mixer.SetVoiceVolume(shot.voice, _volume * shot.volumeScale);
}

void AudioSource::SetPitch(double pitch) { _pitch = ClampPitch(pitch); }

void AudioSource::Play() {
    // Without this stop the old voice would play on with its id lost, a looping one without end. A
    // missing clip leaves the main id at 0.
    _mixer.StopVoice(_main);
    _main = _mixer.StartVoice(_group, _clip, _volume, _pitch, _loop);
}

void AudioSource::Stop() {
    _mixer.StopVoice(_main);
    _main = 0;
    for (const OneShot& shot : _oneShots) _mixer.StopVoice(shot.voice);
    _oneShots.clear();
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    ForgetEnded();
    // NaN is caught first because std::max would return it. A scale above 1 is kept, so it can
    // offset a low source volume.
    const float scale = std::isnan(volumeScale) ? 0.0f : std::max(volumeScale, 0.0f);
    const VoiceId voice = _mixer.StartVoice(_group, std::move(clip), _volume * scale, _pitch, false);
    if (voice != 0) _oneShots.push_back({voice, scale});
}

bool AudioSource::IsPlaying() const {
    return _mixer.IsPlaying(_main) ||
           std::ranges::any_of(_oneShots, [this](const OneShot& shot) { return _mixer.IsPlaying(shot.voice); });
}

double AudioSource::Time() const { return _mixer.VoiceTime(_main); }

void AudioSource::ForgetEnded() {
    std::erase_if(_oneShots, [this](const OneShot& shot) { return !_mixer.IsPlaying(shot.voice); });
}

}  // namespace engine::audio
