/*
 * Crossfades between two decks by moving their mixer levels, not the volumes of the sources.
 * CrossfadeTo picks the idle deck and records the fade, Update advances it, and CompleteCrossfade
 * settles the levels and frees the old deck. At most one fade exists at a time.
 */
#include "engine/audio/music_player.hpp"

#include <algorithm>

#include "engine/audio/decibels.hpp"
#include "engine/audio/mixer_group.hpp"
#include "engine/gfx/math.hpp"
#include "engine/tween/ease.hpp"

namespace engine::audio {
namespace {

constexpr std::array<MixerGroup, MusicPlayer::KDeckCount> KDeckGroups = {MixerGroup::MusicDeck1,
                                                                         MixerGroup::MusicDeck2};

// The checked at() throws std::out_of_range for a deck other than 0 or 1.
std::string_view DeckParameter(int deck) { return GroupInfo(KDeckGroups.at(deck)).volumeParameter; }

float Eased(tween::Ease ease, double t) { return static_cast<float>(tween::Evaluate(ease, t)); }

}  // namespace

MusicPlayer::MusicPlayer(AudioMixer& mixer)
    : _mixer(mixer), _decks{AudioSource(mixer, KDeckGroups[0]), AudioSource(mixer, KDeckGroups[1])} {
    for (AudioSource& deck : _decks) deck.SetLoop(true);
}

float MusicPlayer::DeckVolume(int deck) const { return _mixer.GetFloat(DeckParameter(deck)).value_or(KMinDecibels); }

void MusicPlayer::SetDeckVolume(int deck, float decibels) { _mixer.SetFloat(DeckParameter(deck), decibels); }

void MusicPlayer::CrossfadeTo(AudioClipPtr clip, double seconds) {
    if (!clip) return;
    // Ending a running fade stops its old deck, which frees a deck for the new clip. A null clip
    // has already returned, so it leaves a running fade alone.
    CompleteCrossfade();
    if (!_decks[0].IsPlaying() && !_decks[1].IsPlaying()) {
        SetDeckVolume(0, KDefaultDecibels);
        SetDeckVolume(1, KMinDecibels);
        _decks[0].SetClip(std::move(clip));
        _decks[0].Play();
        return;
    }
    const int from = _decks[0].IsPlaying() ? 0 : 1;
    const int to = 1 - from;
    // Silenced before Play, or the new piece would start at whatever level the deck last had. The
    // old deck fades from its present level, so it does not jump if a caller had lowered it.
    SetDeckVolume(to, KMinDecibels);
    _fade = Fade{.from = from, .to = to, .fromStartDecibels = DeckVolume(from), .seconds = seconds};
    _decks[to].SetClip(std::move(clip));
    _decks[to].Play();
    // Zero, negative and NaN lengths all switch over at once.
    if (!(seconds > 0)) CompleteCrossfade();
}

void MusicPlayer::Update(double seconds) {
    if (!_fade || !(seconds > 0)) return;
    _fade->elapsed += seconds;
    if (_fade->elapsed >= _fade->seconds) {
        CompleteCrossfade();
        return;
    }
    ApplyFade();
}

void MusicPlayer::CompleteCrossfade() {
    if (!_fade) return;
    // Puts the fade at its end so the old deck is at its lowest level before it is stopped.
    _fade->elapsed = _fade->seconds;
    ApplyFade();
    AudioSource& old = _decks[_fade->from];
    _fade.reset();
    old.Stop();
    old.SetClip(nullptr);
}

// The blend runs in decibels. Halfway through a fade from 0 dB, the old deck is near −23 dB
// (in-sine gives 0.29) and the new one at −20 dB (out-quad gives 0.75). A length of zero or less
// counts as finished, which also avoids the division.
void MusicPlayer::ApplyFade() {
    const double t = _fade->seconds > 0 ? std::clamp(_fade->elapsed / _fade->seconds, 0.0, 1.0) : 1.0;
    SetDeckVolume(_fade->from, gfx::Lerp(_fade->fromStartDecibels, KMinDecibels, Eased(tween::Ease::InSine, t)));
    SetDeckVolume(_fade->to, gfx::Lerp(KMinDecibels, KDefaultDecibels, Eased(tween::Ease::OutQuad, t)));
}

}  // namespace engine::audio
