/*
 * Runs the mixer, sources and music player on the SDL backend and checks the outcome through
 * SDL_mixer's own channel queries. Music is expected on channels 0 and 1 and effects on others, so
 * the tests look at those two separately. The driver is chosen through the environment, which must
 * be set before a backend is constructed.
 */
#include "engine/audio/sdl/sdl_audio_backend.hpp"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/music_player.hpp"
#include "tests/engine/audio/test_clips.hpp"

namespace engine::audio {
namespace {

// The dummy driver opens a device that plays nothing, so these run on any machine.
class SdlAudioBackendTest : public testing::Test {
protected:
    // The last argument makes setenv overwrite, so a driver name left by another test in the same
    // process is replaced.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SdlAudioBackendTest, MusicDecksPlayOnTheTwoReservedChannels) {
    SdlAudioBackend backend;
    ASSERT_TRUE(backend.IsOpen());
    AudioMixer mixer(backend);
    MusicPlayer music(mixer);
    music.CrossfadeTo(SilentClip("theme", 2));
    EXPECT_EQ(Mix_Playing(0), 1);
    EXPECT_EQ(Mix_Playing(1), 0);
    // The new clip starts on the other channel at once. When the one-second fade has run, channel
    // 0 is idle and channel 1 is at full volume.
    music.CrossfadeTo(SilentClip("chapter", 2), 1.0);
    EXPECT_EQ(Mix_Playing(1), 1);
    music.Update(1.0);
    EXPECT_EQ(Mix_Playing(0), 0);
    // A volume of -1 only queries the channel and leaves its setting alone.
    EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME);
}

TEST_F(SdlAudioBackendTest, EffectsTakeFreeChannelsAndGainsBecomeChannelVolumes) {
    SdlAudioBackend backend;
    ASSERT_TRUE(backend.IsOpen());
    AudioMixer mixer(backend);
    AudioSource effects(mixer, MixerGroup::SoundEffects);
    effects.SetPitch(2.0);
    effects.PlayOneShot(SilentClip("pop", 1), 0.5f);
    effects.PlayOneShot(SilentClip("ping", 1));
    // Channel -1 asks for the number of channels playing, not for the state of one.
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_EQ(Mix_Playing(0) + Mix_Playing(1), 0);
    mixer.SetFloat("MasterVolume", -80);
    int silenced = 0;
    for (int channel = 0; channel < SdlAudioBackend::KChannelCount; ++channel) {
        // Idle channels are left out, so only the two running shots can be counted as silenced.
        if (Mix_Playing(channel) == 1 && Mix_Volume(channel, -1) == 0) ++silenced;
    }
    EXPECT_EQ(silenced, 2);
    effects.Stop();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlAudioBackendTest, WithoutADeviceEverythingIsSilentButTimingStillWorks) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlAudioBackend backend;
    EXPECT_FALSE(backend.IsOpen());
    AudioMixer mixer(backend);
    AudioSource effects(mixer, MixerGroup::SoundEffects);
    effects.PlayOneShot(SilentClip("pop", 1));
    EXPECT_TRUE(effects.IsPlaying());
    // The step is longer than the 1 s clip, so the shot ends by the mixer's time alone, with no
    // device to report it.
    mixer.Update(1.5);
    EXPECT_FALSE(effects.IsPlaying());
}

}  // namespace
}  // namespace engine::audio
