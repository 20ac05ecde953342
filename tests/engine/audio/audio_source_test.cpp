/*
 * Checks a source's two ways of playing: one main voice for its set clip, which Play restarts, and
 * any number of one-shots beside it. The source keeps clip, volume, pitch and looping, while the
 * mixer runs the voices, so tests set up the source and move time with the mixer's Update. What
 * was actually played is read from the recording backend's events.
 */
#include "engine/audio/audio_source.hpp"

#include <gtest/gtest.h>

#include "engine/audio/recording_audio_backend.hpp"
#include "tests/engine/audio/test_clips.hpp"

namespace engine::audio {
namespace {

using Kind = AudioEvent::Kind;

class AudioSourceTest : public testing::Test {
protected:
    // Built in this order and destroyed in reverse, so the source can still reach the mixer, and
    // the mixer the backend, while they shut down.
    RecordingAudioBackend backend;
    AudioMixer mixer{backend};
    AudioSource source{mixer, MixerGroup::SoundEffects};
};

TEST_F(AudioSourceTest, OneShotEndsAfterItsClipPlayedAtItsPitch) {
    struct Case {
        double pitch;
        double audibleSeconds;
    };
    // Audible time is clip length divided by pitch, so a one-second clip at 0.5 lasts 2 seconds,
    // and at the lowest pitch of 0.25 it lasts 4.
    const Case cases[] = {{1.0, 1.0}, {2.0, 0.5}, {0.5, 2.0}, {0.0, 4.0} /* clamped to 0.25 */};
    for (const Case& c : cases) {
        source.SetPitch(c.pitch);
        source.PlayOneShot(SilentClip("pop", 1.0));
        // Stops 0.01 seconds short of the expected end; the next step goes 0.01 past it, which
        // pins the end between the two.
        mixer.Update(c.audibleSeconds - 0.01);
        EXPECT_TRUE(source.IsPlaying()) << "pitch " << c.pitch;
        mixer.Update(0.02);
        EXPECT_FALSE(source.IsPlaying()) << "pitch " << c.pitch;
        EXPECT_EQ(backend.Events().back().kind, Kind::Finish);
    }
}

TEST_F(AudioSourceTest, TimeAdvancesInClipSecondsAndWrapsWhenLooping) {
    source.SetClip(SilentClip("loop", 2.0));
    source.SetLoop(true);
    source.SetPitch(2.0);
    source.Play();
    EXPECT_DOUBLE_EQ(source.Time(), 0.0);
    mixer.Update(0.25);
    // A quarter second at pitch 2 moves 0.5 seconds through the clip.
    EXPECT_DOUBLE_EQ(source.Time(), 0.5);
    mixer.Update(1.0);
    EXPECT_DOUBLE_EQ(source.Time(), 0.5);  // 2.5 s into a 2 s clip
    // This one step covers 200 clip seconds, many times round the loop, and must not end the
    // voice.
    mixer.Update(100.0);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.Time(), 0.0);
}

TEST_F(AudioSourceTest, PlayRestartsTheMainVoiceWhileOneShotsCarryOnAndStopEndsAll) {
    source.SetClip(SilentClip("music", 10));
    source.Play();
    source.PlayOneShot(SilentClip("pop", 10));
    mixer.Update(1.0);
    source.Play();
    EXPECT_DOUBLE_EQ(source.Time(), 0.0);
    // Voice 2 is the one-shot and must survive the restart; voice 1 is the old main voice,
    // replaced by voice 3.
    EXPECT_TRUE(mixer.IsPlaying(2));
    EXPECT_FALSE(mixer.IsPlaying(1));
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    std::vector<std::pair<Kind, VoiceId>> seen;
    for (const AudioEvent& event : backend.Events()) seen.emplace_back(event.kind, event.voice);
    // The old main voice stops before its replacement starts, so the two never overlap. The final
    // Stop ends the main voice first and then the one-shot.
    EXPECT_EQ(seen, (std::vector<std::pair<Kind, VoiceId>>{
                        {Kind::Start, 1}, {Kind::Start, 2}, {Kind::Stop, 1}, {Kind::Start, 3}, {Kind::Stop, 3},
                        {Kind::Stop, 2}}));
}

TEST_F(AudioSourceTest, VolumeScalesOneShotsAndReachesThoseAlreadyPlaying) {
    source.SetVolume(0.8f);
    source.PlayOneShot(SilentClip("pop", 10), 0.5f);
    // Source volume times the shot's own scale: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(backend.Events().back().volume, 0.4f);
    source.SetVolume(0.5f);
    EXPECT_EQ(backend.Events().back().kind, Kind::Volume);
    // The voice keeps its own scale of 0.5, so the new source volume gives 0.5 * 0.5 and does not
    // simply replace the gain.
    EXPECT_FLOAT_EQ(backend.Events().back().volume, 0.25f);
    source.SetVolume(7.0f);
    EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
}

TEST_F(AudioSourceTest, VolumeZeroPlaysSilently) {
    source.PlayOneShot(SilentClip("pop", 1), 0.0f);
    // A silent shot still starts a voice, so it takes its time and ends like an audible one.
    ASSERT_EQ(backend.Events().size(), 1u);
    EXPECT_EQ(backend.Events()[0].volume, 0.0f);
}

TEST_F(AudioSourceTest, NoClipOrAnEmptyClipPlaysNothing) {
    source.Play();
    source.PlayOneShot(nullptr);
    // A clip of zero length counts as nothing to play, just like no clip at all.
    source.PlayOneShot(SilentClip("empty", 0));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(backend.Events().empty());
}

TEST_F(AudioSourceTest, PitchIsFixedWhenAVoiceStarts) {
    source.SetPitch(1.5);
    source.PlayOneShot(SilentClip("a", 1));
    source.SetPitch(9.0);
    source.PlayOneShot(SilentClip("b", 1));
    const std::vector<AudioEvent> starts = backend.EventsOf(Kind::Start);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_DOUBLE_EQ(starts[0].pitch, 1.5);
    // The request for 9 is held at 4, the highest pitch. The first voice's start keeps its 1.5.
    EXPECT_DOUBLE_EQ(starts[1].pitch, 4.0);
}

TEST(AudioSource, DestroyingASourceStopsWhatItPlays) {
    RecordingAudioBackend backend;
    AudioMixer mixer(backend);
    {
        // The inner block ends the source's life while mixer and backend live on. The clip loops,
        // so without a stop from the source the voice would go on for good.
        AudioSource source(mixer, MixerGroup::Music);
        source.SetClip(SilentClip("theme", 5));
        source.SetLoop(true);
        source.Play();
    }
    EXPECT_FALSE(mixer.IsPlaying(1));
    EXPECT_EQ(backend.Events().back().kind, Kind::Stop);
}

}  // namespace
}  // namespace engine::audio
