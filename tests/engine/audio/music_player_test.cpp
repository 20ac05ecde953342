/*
 * Checks a music player that crossfades between two decks, each a looping source in its own mixer
 * group. The first piece starts at full level; each later one goes onto the other deck and fades
 * in while the old one fades out. Fade levels are the mixer's deck parameters in decibels, moved
 * by the player's Update, so the tests step the player and read the levels back.
 */
#include "engine/audio/music_player.hpp"

#include <gtest/gtest.h>

#include "engine/audio/recording_audio_backend.hpp"
#include "tests/engine/audio/test_clips.hpp"

namespace engine::audio {
namespace {

class MusicPlayerTest : public testing::Test {
protected:
    RecordingAudioBackend backend;
    AudioMixer mixer{backend};
    MusicPlayer music{mixer};
    AudioClipPtr theme = SilentClip("theme", 8);
    AudioClipPtr chapter = SilentClip("chapter", 8);
};

TEST_F(MusicPlayerTest, FirstPieceStartsOnTheFirstDeckAtFullLevelWithoutFading) {
    // Set low on purpose: with nothing playing there is no fade, so the first piece must bring its
    // deck back to 0 dB itself.
    music.SetDeckVolume(0, -30);
    music.CrossfadeTo(theme);
    EXPECT_FALSE(music.IsCrossfading());
    EXPECT_TRUE(music.Deck(0).IsPlaying());
    EXPECT_FALSE(music.Deck(1).IsPlaying());
    EXPECT_EQ(music.DeckVolume(0), 0.0f);
    EXPECT_EQ(music.DeckVolume(1), -80.0f);
    const AudioEvent start = backend.EventsOf(AudioEvent::Kind::Start).at(0);
    // Decks count from 0 in the player and from 1 in the mixer's names.
    EXPECT_EQ(start.group, MixerGroup::MusicDeck1);
    EXPECT_TRUE(start.loop);
}

TEST_F(MusicPlayerTest, CrossfadeMovesBothDeckLevelsOverTime) {
    music.CrossfadeTo(theme);
    music.CrossfadeTo(chapter, 3.0);
    EXPECT_TRUE(music.IsCrossfading());
    EXPECT_EQ(music.Deck(1).Clip(), chapter);
    EXPECT_TRUE(music.Deck(1).IsPlaying());

    struct Step {
        double at;
        float from;  // in-sine from 0 down to −80
        float to;    // out-quad from −80 up to 0
    };
    // At 0.75 of 3 seconds a quarter of the fade is done. The old deck follows 1 - cos(22.5°) =
    // 0.0761, times -80 gives -6.09. The new deck follows 1 - 0.75² = 0.4375, so it has risen 35
    // dB from -80 to -45.
    const Step steps[] = {
        {0.0, 0.0f, -80.0f},
        {0.75, -6.0896f, -45.0f},
        {1.5, -23.4315f, -20.0f},
        {2.25, -49.3853f, -5.0f},
    };
    double now = 0;
    for (const Step& step : steps) {
        // Update takes the time passed, not a point in time, so each step hands over the
        // difference from the last one.
        music.Update(step.at - now);
        now = step.at;
        EXPECT_NEAR(music.DeckVolume(0), step.from, 1e-3f) << "at " << step.at;
        EXPECT_NEAR(music.DeckVolume(1), step.to, 1e-3f) << "at " << step.at;
        EXPECT_TRUE(music.Deck(0).IsPlaying());
    }
    // Brings the total to exactly 3 seconds, at which the fade must count as finished.
    music.Update(0.75);
    EXPECT_FALSE(music.IsCrossfading());
    EXPECT_EQ(music.DeckVolume(0), -80.0f);
    EXPECT_EQ(music.DeckVolume(1), 0.0f);
    EXPECT_FALSE(music.Deck(0).IsPlaying());
    // The silent deck also lets go of its clip, so a finished piece is not held on to.
    EXPECT_EQ(music.Deck(0).Clip(), nullptr);
    EXPECT_TRUE(music.Deck(1).IsPlaying());
}

TEST_F(MusicPlayerTest, FadeStartsFromTheOldDecksCurrentLevel) {
    music.CrossfadeTo(theme);
    music.SetDeckVolume(0, -10);
    music.CrossfadeTo(chapter, 2.0);
    music.Update(1.0);
    // Halfway, the in-sine curve is at 1 - cos(45°) = 0.29289 of the 70 dB between -10 and -80, so
    // about -30.5. Starting from 0 dB instead would make the level jump when the fade begins.
    EXPECT_NEAR(music.DeckVolume(0), -10.0f - 70.0f * 0.29289f, 1e-3f);
}

TEST_F(MusicPlayerTest, NewPieceDuringACrossfadeCompletesItFirstThenFadesBack) {
    music.CrossfadeTo(theme);
    music.CrossfadeTo(chapter, 3.0);
    music.Update(1.0);
    const AudioClipPtr next = SilentClip("next", 8);
    music.CrossfadeTo(next, 3.0);
    // The first fade jumped to its end: the theme's deck stopped and took the new piece.
    EXPECT_EQ(music.Deck(0).Clip(), next);
    EXPECT_EQ(music.Deck(1).Clip(), chapter);
    // With only two decks, the new piece needs the one still fading out. The unfinished fade
    // therefore ends first, which puts the chapter at full level before it begins to fade itself.
    EXPECT_EQ(music.DeckVolume(1), 0.0f);
    EXPECT_EQ(music.DeckVolume(0), -80.0f);
    music.Update(3.0);
    EXPECT_FALSE(music.Deck(1).IsPlaying());
    EXPECT_EQ(music.DeckVolume(0), 0.0f);
}

TEST_F(MusicPlayerTest, SamePieceStillCrossfadesOntoTheOtherDeck) {
    music.CrossfadeTo(theme);
    // Asking for the piece already playing is not ignored: it starts again on the other deck, as
    // the two start events show.
    music.CrossfadeTo(theme);
    EXPECT_TRUE(music.IsCrossfading());
    EXPECT_EQ(music.Deck(1).Clip(), theme);
    EXPECT_EQ(backend.EventsOf(AudioEvent::Kind::Start).size(), 2u);
}

TEST_F(MusicPlayerTest, ZeroLengthCrossfadeSwitchesAtOnce) {
    music.CrossfadeTo(theme);
    // Everything is settled inside this call, with no Update and no division by a zero length.
    music.CrossfadeTo(chapter, 0);
    EXPECT_FALSE(music.IsCrossfading());
    EXPECT_FALSE(music.Deck(0).IsPlaying());
    EXPECT_EQ(music.DeckVolume(1), 0.0f);
}

TEST_F(MusicPlayerTest, DeckLevelsAreTheMixersDeckParameters) {
    music.SetDeckVolume(1, -20);
    // The player keeps no level of its own: a change made on either side is seen from the other.
    EXPECT_EQ(mixer.GetFloat("MusicDeck2Volume"), -20.0f);
    mixer.SetFloat("MusicDeck1Volume", -7);
    EXPECT_EQ(music.DeckVolume(0), -7.0f);
}

}  // namespace
}  // namespace engine::audio
