/*
 * Checks the clip's arithmetic: length in frames and seconds, accepted channel layouts, conversion
 * to and from 16-bit samples, and resampling by pitch. Samples of a stereo clip are interleaved,
 * so one frame holds one sample per channel, and much of what is tested depends on keeping the two
 * counts apart.
 */
#include "engine/audio/audio_clip.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine::audio {
namespace {

// The first channel rises from 0 towards 1 and the second mirrors it below zero. Two stereo frames
// give 0, 0, 0.5, -0.5.
AudioClipPtr Ramp(std::size_t frames, int channels) {
    std::vector<float> samples;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < channels; ++channel) {
            samples.push_back(static_cast<float>(frame) / static_cast<float>(frames) * (channel == 0 ? 1.0f : -1.0f));
        }
    }
    return std::make_shared<AudioClip>("ramp", channels, std::move(samples));
}

TEST(AudioClip, DurationCountsFramesNotSamples) {
    EXPECT_DOUBLE_EQ(Ramp(44100, 1)->Duration(), 1.0);
    // 22050 stereo frames are 44100 samples, the same number as in the one-second mono clip, yet
    // last only half a second.
    EXPECT_DOUBLE_EQ(Ramp(22050, 2)->Duration(), 0.5);
    EXPECT_EQ(Ramp(22050, 2)->FrameCount(), 22050u);
}

TEST(AudioClip, RejectsOtherChannelCountsAndPartialFrames) {
    EXPECT_THROW(AudioClip("x", 0, {}), std::invalid_argument);
    EXPECT_THROW(AudioClip("x", 3, {0, 0, 0}), std::invalid_argument);
    // Three samples in two channels would leave a frame half filled.
    EXPECT_THROW(AudioClip("x", 2, {0, 0, 0}), std::invalid_argument);
}

TEST(AudioClip, Int16RoundTripKeepsSamplesAndClipsOutOfRangeOnes) {
    const auto clip = std::make_shared<AudioClip>("x", 1, std::vector<float>{0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 3.0f});
    const std::vector<int16_t> pcm = clip->ToInt16();
    // The scale is 32767 both ways: 0.5 gives 16383.5, rounded to 16384, and -1 gives -32767. The
    // 3.0 is held at full scale instead of wrapping round.
    EXPECT_EQ(pcm, (std::vector<int16_t>{0, 16384, -16384, 32767, -32767, 32767}));
    const AudioClipPtr back = AudioClip::FromInt16("x", 1, pcm);
    // Stops before the sixth sample, which was clipped and cannot come back as 3.0.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(back->Samples()[i], clip->Samples()[i], 1e-4f);
}

TEST(AudioClip, ResamplingByPitchChangesTheLength) {
    struct Case {
        double pitch;
        std::size_t frames;
    };
    // The length is the frame count divided by the pitch, rounded: 1000 / 1.5 = 666.7 gives 667.
    // Pitch is held between 0.25 and 4, hence 4000 and 250 at the ends.
    const Case cases[] = {
        {1.0, 1000}, {2.0, 500}, {0.5, 2000}, {1.5, 667},
        {0.0, 4000},   // too low: two octaves down at most
        {100.0, 250},  // too high: two octaves up at most
    };
    for (int channels : {1, 2}) {
        const AudioClipPtr clip = Ramp(1000, channels);
        for (const Case& c : cases) {
            const AudioClipPtr resampled = clip->Resampled(c.pitch);
            EXPECT_EQ(resampled->FrameCount(), c.frames) << "pitch " << c.pitch << ", " << channels << " channels";
            EXPECT_EQ(resampled->Channels(), channels);
        }
    }
}

TEST(AudioClip, ResamplingInterpolatesEachChannelOnItsOwn) {
    const auto clip = std::make_shared<AudioClip>("x", 2, std::vector<float>{0.0f, 1.0f, 1.0f, -1.0f});
    const AudioClipPtr slower = clip->Resampled(0.5);
    ASSERT_EQ(slower->FrameCount(), 4u);
    // At half pitch, output frame 1 lies midway between source frames 0 and 1: (0 + 1) / 2 = 0.5
    // on the left and (1 - 1) / 2 = 0 on the right. Mixing up neighbouring samples of different
    // channels would give other values.
    EXPECT_FLOAT_EQ(slower->Sample(1, 0), 0.5f);
    EXPECT_FLOAT_EQ(slower->Sample(1, 1), 0.0f);
    EXPECT_FLOAT_EQ(slower->Sample(2, 0), 1.0f);
    EXPECT_FLOAT_EQ(slower->Sample(2, 1), -1.0f);
}

}  // namespace
}  // namespace engine::audio
