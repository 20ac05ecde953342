/*
 * Drives two sources through one mixer into a backend that logs what reaches it, then compares the
 * whole log with a literal list. The comparison pins down the order of events as well as the gain
 * worked out for each voice. Playing time passes only through the Update call, so the result does
 * not depend on the clock.
 */
#include "engine/audio/recording_audio_backend.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "tests/engine/audio/test_clips.hpp"

namespace engine::audio {
namespace {

using Kind = AudioEvent::Kind;

TEST(RecordingAudioBackend, RecordsPlaysVolumesEndsAndParameterWritesInOrder) {
    RecordingAudioBackend backend;
    AudioMixer mixer(backend);
    AudioSource effects(mixer, MixerGroup::SoundEffects);
    AudioSource music(mixer, MixerGroup::Music);

    mixer.SetFloat("SFXVolume", -80);
    mixer.SetFloat("SFXVolume", -80);  // a write that changes nothing is still a write
    effects.SetPitch(1.25);
    // The group stands at -80 dB here, so the Start event carries volume 0 although the shot asks
    // for 1.0. The later write of 0 dB brings a Volume event of 1 for the same voice.
    effects.PlayOneShot(SilentClip("click", 0.5), 1.0f);
    music.SetClip(SilentClip("theme", 4));
    music.SetLoop(true);
    music.SetVolume(0.5f);
    music.Play();
    mixer.SetFloat("SFXVolume", 0);
    // Half a second covers the whole click, so voice 1 finishes here. The looping theme would go
    // on and needs the explicit Stop.
    mixer.Update(0.5);
    music.Stop();

    const std::vector<AudioEvent> expected = {
        {.kind = Kind::Parameter, .parameter = "SFXVolume", .decibels = -80},
        {.kind = Kind::Parameter, .parameter = "SFXVolume", .decibels = -80},
        {.kind = Kind::Start, .voice = 1, .clip = "click", .group = MixerGroup::SoundEffects, .volume = 0,
         .pitch = 1.25},
        {.kind = Kind::Start, .voice = 2, .clip = "theme", .group = MixerGroup::Music, .volume = 0.5f, .loop = true},
        {.kind = Kind::Parameter, .parameter = "SFXVolume", .decibels = 0},
        {.kind = Kind::Volume, .voice = 1, .volume = 1},
        {.kind = Kind::Finish, .voice = 1},
        {.kind = Kind::Stop, .voice = 2},
    };
    EXPECT_EQ(backend.Events(), expected);

    EXPECT_EQ(backend.EventsOf(Kind::Parameter).size(), 3u);
    backend.Clear();
    EXPECT_TRUE(backend.Events().empty());
}

}  // namespace
}  // namespace engine::audio
