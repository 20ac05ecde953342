/*
 * Drives the audio player against a real mixer and a recording backend, checking sound effects and
 * the crossfade between two music decks. Start events show what was played and how, while the
 * mixer's deck parameters show how loud each deck is. Time passes only when a test runs a frame,
 * so a fade can be halted and inspected partway. Level 0 is a deck at full and -80 is a silent
 * one.
 */
#include "game/frame/audio/audio_player.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/recording_audio_backend.hpp"
#include "engine/loop/game_time.hpp"

using audio::AudioPlayer;
using engine::audio::AudioClip;
using engine::audio::AudioClipPtr;
using engine::audio::AudioEvent;
using engine::audio::MixerGroup;

namespace {

// The length sets the sample count: one second gives 44100 equal samples, ten seconds 441000.
AudioClipPtr Clip(const char* name, double seconds = 1.0) {
    return std::make_shared<AudioClip>(name, 1, std::vector<float>(static_cast<size_t>(seconds * 44100), 0.1f));
}

class AudioPlayerTest : public ::testing::Test {
protected:
    // One frame of `seconds` real time.
    void Frame(double seconds) {
        // The time must begin its frame before the player ticks, or the tick would work with the
        // previous frame's delta.
        time.BeginFrame(seconds);
        player.Tick();
    }
    // The lookup result is dereferenced unchecked, so the name must be a parameter the mixer
    // knows.
    float Deck(const char* parameter) const { return *mixer.GetFloat(parameter); }
    std::vector<AudioEvent> Starts() const { return backend.EventsOf(AudioEvent::Kind::Start); }

    // Declaration order matters: the mixer is built on the backend and the player on the mixer and
    // time, so each is constructed after what it uses and destroyed before it.
    engine::audio::RecordingAudioBackend backend;
    engine::audio::AudioMixer mixer{backend};
    engine::loop::GameTime time;
    AudioPlayer player{mixer, time};
};

TEST_F(AudioPlayerTest, EffectsPlayOnTheirSourceWithAnEvenVolumeCurveAndTheirPitch) {
    struct Case {
        bool ducked;
        float volume;
        float pitch;
        float gain;
        MixerGroup group;
    };
    // The gains fit 2^(-10 * (1 - volume)), halving for each 0.1 of volume lost: 0.9 gives 1/2 and
    // 0.5 gives 1/32. Volume 0 is exactly silent rather than 1/1024, and 3.0 is capped at gain 1.
    for (const Case& c : {Case{false, 1.0f, 1.0f, 1.0f, MixerGroup::SoundEffects},
                          Case{false, 0.5f, 1.2f, 1.0f / 32, MixerGroup::SoundEffects},
                          Case{false, 0.0f, 1.0f, 0.0f, MixerGroup::SoundEffects},
                          Case{false, 3.0f, 2.0f, 1.0f, MixerGroup::SoundEffects},
                          Case{true, 0.9f, 0.5f, 0.5f, MixerGroup::DuckedSoundEffects}}) {
        // Drops the previous case's events, so the single Start expected below belongs to this
        // case.
        backend.Clear();
        if (c.ducked)
            player.PlayDuckedSfx(Clip("pop"), c.volume, c.pitch);
        else
            player.PlaySfx(Clip("pop"), c.volume, c.pitch);
        const auto starts = Starts();
        ASSERT_EQ(starts.size(), 1u) << c.volume;
        EXPECT_EQ(starts[0].group, c.group);
        EXPECT_DOUBLE_EQ(starts[0].pitch, c.pitch);
        EXPECT_FALSE(starts[0].loop);
        EXPECT_NEAR(starts[0].volume, c.gain, 1e-5) << c.volume;
    }
}

TEST_F(AudioPlayerTest, OneArgumentEffectsPlayAtFullVolumeAndPitchAndNoClipPlaysNothing) {
    // Plays first with unusual values, so the next call would show it if volume or pitch carried
    // over from one effect to another.
    player.PlaySfx(Clip("a"), 0.5f, 2.0f);
    player.PlaySfx(Clip("b"));
    player.PlayDuckedSfx(Clip("c"));
    // Null clips add no Start event, which leaves three starts from five calls.
    player.PlaySfx(nullptr, 1, 1);
    player.PlayDuckedSfx(nullptr);
    const auto starts = Starts();
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[1].clip, "b");
    EXPECT_DOUBLE_EQ(starts[1].pitch, 1.0);
    EXPECT_FLOAT_EQ(starts[1].volume, 1.0f);
    EXPECT_EQ(starts[2].group, MixerGroup::DuckedSoundEffects);
    EXPECT_DOUBLE_EQ(starts[2].pitch, 1.0);
}

TEST_F(AudioPlayerTest, FirstPieceStartsAtOnceThenTheNextCrossfadesOnScaledTime) {
    player.PlayMusic(Clip("theme", 10));
    EXPECT_EQ(Deck("MusicDeck1Volume"), 0.0f);
    EXPECT_EQ(Deck("MusicDeck2Volume"), -80.0f);
    ASSERT_EQ(Starts().size(), 1u);
    EXPECT_EQ(Starts()[0].group, MixerGroup::MusicDeck1);
    EXPECT_TRUE(Starts()[0].loop);

    // The second piece starts playing at once but silently on the other deck; its level moves only
    // as frames pass.
    player.PlayMusic(Clip("chapter", 10));
    EXPECT_EQ(Starts().back().group, MixerGroup::MusicDeck2);
    EXPECT_EQ(Deck("MusicDeck2Volume"), -80.0f);

    // Half of the three-second fade, so both decks should sit strictly above silence and the old
    // one below full.
    Frame(1.5);
    const float fromHalfway = Deck("MusicDeck1Volume");
    const float toHalfway = Deck("MusicDeck2Volume");
    EXPECT_LT(fromHalfway, 0.0f);
    EXPECT_GT(fromHalfway, -80.0f);
    EXPECT_GT(toHalfway, -80.0f);

    time.SetTimeScale(0);  // paused: the crossfade waits
    // Five real seconds would more than finish the remaining 1.5, so unchanged levels prove that
    // the fade follows scaled time.
    Frame(5);
    EXPECT_EQ(Deck("MusicDeck1Volume"), fromHalfway);
    EXPECT_EQ(Deck("MusicDeck2Volume"), toHalfway);
    EXPECT_TRUE(player.Music().Deck(0).IsPlaying());

    time.SetTimeScale(1);
    // Scaled time now totals three seconds: the fade ends, and the old deck stops and lets go of
    // its clip.
    Frame(1.5);
    EXPECT_EQ(Deck("MusicDeck1Volume"), -80.0f);
    EXPECT_EQ(Deck("MusicDeck2Volume"), 0.0f);
    EXPECT_FALSE(player.Music().Deck(0).IsPlaying());
    EXPECT_EQ(player.Music().Deck(0).Clip(), nullptr);
    EXPECT_TRUE(player.Music().Deck(1).IsPlaying());
}

TEST_F(AudioPlayerTest, APieceDuringACrossfadeEndsItAtOnceAndFadesFromTheDeckNowPlaying) {
    player.PlayMusic(Clip("one", 10));
    player.PlayMusic(Clip("two", 10));
    Frame(1);
    // Only two decks exist, so "three" takes over deck 0 from "one", which was still fading out,
    // and "two" becomes the piece to fade from.
    player.PlayMusic(Clip("three", 10));
    EXPECT_EQ(player.Music().Deck(0).Clip()->Name(), "three");
    EXPECT_EQ(player.Music().Deck(1).Clip()->Name(), "two");
    EXPECT_EQ(Deck("MusicDeck2Volume"), 0.0f);  // "two" jumped to full before fading out
    EXPECT_EQ(Deck("MusicDeck1Volume"), -80.0f);
    Frame(3);
    EXPECT_FALSE(player.Music().Deck(1).IsPlaying());
    EXPECT_EQ(Deck("MusicDeck1Volume"), 0.0f);
}

// The very same clip pointer is passed twice; the player makes no check for a piece that is
// already playing.
TEST_F(AudioPlayerTest, TheSamePieceAgainStillCrossfadesOntoTheOtherDeck) {
    auto theme = Clip("theme", 10);
    player.PlayMusic(theme);
    player.PlayMusic(theme);
    EXPECT_EQ(Starts().size(), 2u);
    EXPECT_EQ(Starts().back().group, MixerGroup::MusicDeck2);
}

}  // namespace
