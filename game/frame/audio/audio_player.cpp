/*
 * Sends clips to three outlets on one mixer: a music player that crossfades, a source for plain
 * effects and a source in the ducked group. Both effect paths meet in PlayOn, and Tick carries the
 * mixer and the crossfade forward.
 */
#include "game/frame/audio/audio_player.hpp"

#include <algorithm>
#include <cmath>

namespace audio {
namespace {

// Loudness grows roughly exponentially with gain, so an even slider needs an
// in-exponential curve: 1 stays 1, 0.5 becomes 1/32, 0 is silent.
float InExpo(float volume) {
    if (!(volume > 0)) return 0;  // NaN too
    // The cap at 1 keeps a larger volume from giving a gain above 1.
    return std::exp2(10.0f * (std::min(volume, 1.0f) - 1.0f));
}

}  // namespace

AudioPlayer::AudioPlayer(engine::audio::AudioMixer& mixer, const engine::loop::GameTime& time)
    : _mixer(mixer),
      _time(time),
      _music(mixer),
      _sfxSource(mixer, engine::audio::MixerGroup::SoundEffects),
      _duckedSfxSource(mixer, engine::audio::MixerGroup::DuckedSoundEffects) {}

void AudioPlayer::PlayMusic(engine::audio::AudioClipPtr clip) {
    _music.CrossfadeTo(std::move(clip), KCrossfadeSeconds);
}

void AudioPlayer::PlaySfx(engine::audio::AudioClipPtr clip, float volume, float pitch) {
    PlayOn(_sfxSource, std::move(clip), volume, pitch);
}

void AudioPlayer::PlayDuckedSfx(engine::audio::AudioClipPtr clip, float volume, float pitch) {
    PlayOn(_duckedSfxSource, std::move(clip), volume, pitch);
}

// A null clip is dropped before the source is touched. The pitch is set on the source first
// because the one-shot call takes only a clip and a gain.
void AudioPlayer::PlayOn(engine::audio::AudioSource& source, engine::audio::AudioClipPtr clip, float volume,
                         float pitch) {
    if (!clip) return;
    source.SetPitch(pitch);
    source.PlayOneShot(std::move(clip), InExpo(volume));
}

void AudioPlayer::Tick() {
    _mixer.Update(_time.UnscaledDeltaTime());
    _music.Update(_time.DeltaTime());
}

}  // namespace audio
