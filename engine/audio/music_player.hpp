#pragma once
// Two looping music decks, each a source in its own mixer group, so that a new piece
// can fade in while the old one fades out. The deck levels are the mixer parameters
// "MusicDeck1Volume" and "MusicDeck2Volume"; a caller may drive them itself through
// SetDeckVolume, or let CrossfadeTo and Update do it. Update takes the game's scaled
// time, so a crossfade stands still while the game is paused.
#include <array>
#include <optional>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"

namespace engine::audio {

class MusicPlayer final {
public:
    static constexpr int KDeckCount = 2;
    static constexpr double KDefaultCrossfadeSeconds = 3.0;

    explicit MusicPlayer(AudioMixer& mixer);
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    // Deck 0 or 1.
    AudioSource& Deck(int deck) { return _decks.at(deck); }
    const AudioSource& Deck(int deck) const { return _decks.at(deck); }
    float DeckVolume(int deck) const;
    void SetDeckVolume(int deck, float decibels);

    // With nothing playing, the clip starts on deck 0 at full level at once.
    // Otherwise a running crossfade completes first, the idle deck takes the clip
    // (deck 1 when deck 0 plays, else deck 0) and the levels cross over `seconds`:
    // the old deck from its level down to −80 dB (in-sine), the new one from −80 up
    // to 0 dB (out-quad). At the end the old deck stops and drops its clip.
    // The same clip as the playing one still crossfades, onto the other deck.
    void CrossfadeTo(AudioClipPtr clip, double seconds = KDefaultCrossfadeSeconds);
    void Update(double seconds);
    bool IsCrossfading() const { return _fade.has_value(); }
    // Jumps a running crossfade to its end.
    void CompleteCrossfade();

private:
    struct Fade {
        int from;
        int to;
        float fromStartDecibels;
        double seconds;
        double elapsed = 0;
    };

    void ApplyFade();

    AudioMixer& _mixer;
    std::array<AudioSource, KDeckCount> _decks;
    std::optional<Fade> _fade;
};

}  // namespace engine::audio
