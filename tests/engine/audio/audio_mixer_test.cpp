/*
 * Checks how named decibel parameters, the group tree and ducking combine into the gain each voice
 * gets. Sources start voices through the mixer, which passes starts and gain changes to a
 * recording backend; the tests read the gains back from its event list. Voices are numbered from 1
 * in the order they start, so the literal ids depend on the order of the Play calls. Time moves
 * only through Update, so a voice ends exactly when a test lets it.
 */
#include "engine/audio/audio_mixer.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/decibels.hpp"
#include "engine/audio/recording_audio_backend.hpp"
#include "tests/engine/audio/test_clips.hpp"

namespace engine::audio {
namespace {

using Kind = AudioEvent::Kind;

class AudioMixerTest : public testing::Test {
protected:
    // The last gain the backend was given for a voice.
    float GainOf(VoiceId voice) const {
        // No real gain is negative, so -1 means the voice was never given one.
        float gain = -1;
        // Runs through the whole list without stopping, so a later event replaces the gain of an
        // earlier one.
        for (const AudioEvent& event : backend.Events()) {
            if (event.voice == voice && (event.kind == Kind::Start || event.kind == Kind::Volume)) gain = event.volume;
        }
        return gain;
    }

    RecordingAudioBackend backend;
    // Ducking by 12 dB leaves a gain of about 0.25. The backend is declared first because the
    // mixer is built on it and must be destroyed before it.
    AudioMixer mixer{backend, -12.0f};
};

TEST_F(AudioMixerTest, EveryParameterStartsAtFullVolume) {
    for (const char* name :
         {"MasterVolume", "MusicVolume", "SFXVolume", "MusicDeck1Volume", "MusicDeck2Volume", "DuckedSFXVolume"}) {
        EXPECT_EQ(mixer.GetFloat(name), 0.0f) << name;
    }
    // An unknown name gives an empty optional, which keeps it apart from a parameter set to 0 dB.
    EXPECT_FALSE(mixer.GetFloat("Volume"));
}

TEST_F(AudioMixerTest, GroupVolumeIsItsOwnLevelTimesEveryLevelAboveIt) {
    // The first five columns are parameter levels in decibels, the last four the expected linear
    // gains.
    struct Case {
        float master;
        float music;
        float deck1;
        float sfx;
        float ducked;
        float expectMusic;
        float expectDeck1;
        float expectSfx;
        float expectDucked;
    };
    // Adding decibels multiplies gains, and -6.0206 dB is one half. In the third row master and
    // music are both halved, so music ends at 0.5 * 0.5 = 0.25 while effects, which sit only under
    // master, stay at 0.5. In the fourth row -20 dB on effects brings ducked effects to 0.1 as
    // well, since that group lies below them.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 1, 1, 1, 1},
        {-6.0206f, 0, 0, 0, 0, 0.5f, 0.5f, 0.5f, 0.5f},
        {-6.0206f, -6.0206f, 0, 0, 0, 0.25f, 0.25f, 0.5f, 0.5f},
        {0, 0, -20, -20, 0, 1, 0.1f, 0.1f, 0.1f},
        {-80, 0, 0, 0, 0, 0, 0, 0, 0},                // muting everything
        {0, -80, 0, 0, 0, 0, 0, 1, 1},                // music off leaves effects alone
        {0, 0, 0, -80, 0, 1, 1, 0, 0},                // effects off silences ducked effects too
        {0, 0, 0, 0, -6.0206f, 1, 1, 1, 0.5f},
    };
    for (const Case& c : cases) {
        // Every row sets all five levels, so nothing carries over from the row before.
        mixer.SetFloat("MasterVolume", c.master);
        mixer.SetFloat("MusicVolume", c.music);
        mixer.SetFloat("MusicDeck1Volume", c.deck1);
        mixer.SetFloat("SFXVolume", c.sfx);
        mixer.SetFloat("DuckedSFXVolume", c.ducked);
        EXPECT_NEAR(mixer.EffectiveVolume(MixerGroup::Master), DecibelsToLinear(c.master), 1e-5f);
        EXPECT_NEAR(mixer.EffectiveVolume(MixerGroup::Music), c.expectMusic, 1e-5f);
        EXPECT_NEAR(mixer.EffectiveVolume(MixerGroup::MusicDeck1), c.expectDeck1, 1e-5f);
        // The second deck's own level is never changed, so it must equal the music group and
        // ignore the first deck.
        EXPECT_NEAR(mixer.EffectiveVolume(MixerGroup::MusicDeck2), c.expectMusic, 1e-5f);
        EXPECT_NEAR(mixer.EffectiveVolume(MixerGroup::SoundEffects), c.expectSfx, 1e-5f);
        EXPECT_NEAR(mixer.EffectiveVolume(MixerGroup::DuckedSoundEffects), c.expectDucked, 1e-5f);
    }
}

TEST_F(AudioMixerTest, RejectsUnknownNamesAndNaNAndKeepsLevelsInRange) {
    EXPECT_FALSE(mixer.SetFloat("Volume", 0));
    // NaN has no place in a range to be moved to, so it is refused and the old level stays.
    EXPECT_FALSE(mixer.SetFloat("MasterVolume", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(backend.Events().empty());
    EXPECT_EQ(mixer.GetFloat("MasterVolume"), 0.0f);

    // A finite level out of range is accepted and moved to the nearest end, -80 or +20, and the
    // call still returns true.
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -500));
    EXPECT_EQ(mixer.GetFloat("MusicVolume"), -80.0f);
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", 500));
    EXPECT_EQ(mixer.GetFloat("MusicVolume"), 20.0f);
}

TEST_F(AudioMixerTest, ParameterChangesReachPlayingVoicesAsNewGains) {
    AudioSource music(mixer, MixerGroup::Music);
    music.SetClip(SilentClip("theme", 10));
    music.SetVolume(0.5f);
    music.Play();
    mixer.SetFloat("MusicVolume", -6.0206f);
    // Source volume 0.5 times the group's 0.5.
    EXPECT_NEAR(GainOf(1), 0.25f, 1e-5f);
    mixer.SetFloat("MasterVolume", -80);
    EXPECT_EQ(GainOf(1), 0.0f);
    mixer.SetFloat("MasterVolume", 0);
    // Muting did not end the voice or forget its settings; raising master again brings back the
    // same 0.25.
    EXPECT_NEAR(GainOf(1), 0.25f, 1e-5f);
}

TEST_F(AudioMixerTest, DuckedEffectLowersTheOthersUntilItEnds) {
    const float duck = DecibelsToLinear(-12.0f);
    AudioSource music(mixer, MixerGroup::Music);
    AudioSource sfx(mixer, MixerGroup::SoundEffects);
    AudioSource ducked(mixer, MixerGroup::DuckedSoundEffects);
    music.SetClip(SilentClip("theme", 10));
    // The music loops and the click lasts 5 seconds, so both outlive the 1.6 seconds this test
    // runs.
    music.SetLoop(true);
    music.Play();
    sfx.PlayOneShot(SilentClip("click", 5));
    EXPECT_FALSE(mixer.Ducking());

    ducked.PlayOneShot(SilentClip("win", 1));
    EXPECT_TRUE(mixer.Ducking());
    EXPECT_NEAR(GainOf(1), duck, 1e-5f);
    EXPECT_NEAR(GainOf(2), duck, 1e-5f);
    EXPECT_EQ(GainOf(3), 1.0f);  // the ducked effect itself at full level
    // Lowered before the ducked voice starts, so nothing sounds over it at full level.
    const std::vector<AudioEvent>& events = backend.Events();
    // The start of "win" is the last event, so the lowered gains of voices 1 and 2 were sent
    // before it.
    EXPECT_EQ(events.back().kind, Kind::Start);
    EXPECT_EQ(events.back().clip, "win");

    // A second ducked effect keeps the duck until the last one ends.
    mixer.Update(0.5);
    ducked.PlayOneShot(SilentClip("chest", 1));
    // "win" ends here, 1.1 seconds after its start, while "chest" is only 0.6 seconds in and holds
    // the duck on its own.
    mixer.Update(0.6);
    EXPECT_FALSE(mixer.IsPlaying(3));
    EXPECT_TRUE(mixer.Ducking());
    EXPECT_NEAR(GainOf(1), duck, 1e-5f);

    // "chest" reaches 1.1 seconds and ends, so no ducked voice is left.
    mixer.Update(0.5);
    EXPECT_FALSE(mixer.Ducking());
    EXPECT_EQ(GainOf(1), 1.0f);
    EXPECT_EQ(GainOf(2), 1.0f);
    // The duck follows the group levels: a new effect level still applies.
    mixer.SetFloat("SFXVolume", -6.0206f);
    // Exactly the new group level, with nothing of the duck left in it.
    EXPECT_NEAR(GainOf(2), 0.5f, 1e-5f);
}

TEST_F(AudioMixerTest, StoppingTheDuckedEffectRestoresAtOnce) {
    AudioSource music(mixer, MixerGroup::Music);
    AudioSource ducked(mixer, MixerGroup::DuckedSoundEffects);
    music.SetClip(SilentClip("theme", 10));
    music.Play();
    ducked.SetClip(SilentClip("booster", 3));
    ducked.Play();
    EXPECT_LT(GainOf(1), 1.0f);
    // No Update follows, so the gain has to return within the Stop call itself.
    ducked.Stop();
    EXPECT_FALSE(mixer.Ducking());
    EXPECT_EQ(GainOf(1), 1.0f);
}

TEST(AudioMixer, DuckAmountIsKeptBetweenSilenceAndNoChange) {
    RecordingAudioBackend backend;
    // A positive amount would make the other sounds louder during a duck, so it is cut to 0 dB;
    // the lower end stops at -80.
    EXPECT_EQ(AudioMixer(backend, 6.0f).DuckDecibels(), 0.0f);
    EXPECT_EQ(AudioMixer(backend, -200.0f).DuckDecibels(), -80.0f);
}

}  // namespace
}  // namespace engine::audio
