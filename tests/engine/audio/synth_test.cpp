/*
 * Renders small recipes and checks the samples by arithmetic instead of against stored audio. Most
 * tests use square waves with a flat envelope, because their magnitude is constant and any change
 * must come from the feature under test. Times are turned into frame indices with one rounding
 * helper, so expected positions and clip lengths agree. Pitch is measured by counting sign
 * changes, and the last tests feed in values that are out of range or missing.
 */
#include "engine/audio/synth.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/note_name.hpp"

namespace engine::audio {
namespace {

constexpr double KRate = AudioClip::KSampleRate;

// Rounds to the nearest frame. Truncating could land one frame early when a product such as 0.14 *
// KRate falls just below a whole number.
std::size_t Frame(double seconds) { return static_cast<std::size_t>(std::llround(seconds * KRate)); }

ClipRecipe OneTone(Tone tone) {
    ClipRecipe recipe;
    recipe.name = "tone";
    recipe.tones = {tone};
    return recipe;
}

// Counts sign changes between neighbouring frames of channel 0 from `from` up to but not including
// `to`. Zero counts as positive, so a sample of exactly 0 does not add a crossing of its own. A
// tone of f Hz gives about 2f crossings a second.
int ZeroCrossings(const AudioClip& clip, std::size_t from, std::size_t to) {
    int crossings = 0;
    for (std::size_t frame = from + 1; frame < to; ++frame) {
        if ((clip.Sample(frame - 1, 0) < 0) != (clip.Sample(frame, 0) < 0)) ++crossings;
    }
    return crossings;
}

TEST(Synth, SameRecipeGivesTheSameSamplesAndTheSeedVariesNoise) {
    ClipRecipe recipe;
    recipe.name = "sparkle";
    // The noise tone is what makes the seed matter. The saw adds a glide and vibrato, so the
    // repeat check covers those as well.
    recipe.tones = {
        {.waveform = Waveform::Noise, .duration = 0.2, .lowPassHertz = 3000.0},
        {.waveform = Waveform::Saw, .start = 0.05, .duration = 0.1, .startFrequency = 300, .endFrequency = 900,
         .vibrato = Vibrato{}},
    };
    recipe.seed = 7;
    const AudioClipPtr first = Synth().Render(recipe);
    const AudioClipPtr second = Synth().Render(recipe);
    EXPECT_EQ(first->Samples(), second->Samples());
    EXPECT_EQ(first->Name(), "sparkle");
    recipe.seed = 8;
    EXPECT_NE(Synth().Render(recipe)->Samples(), first->Samples());
}

// A square wave's magnitude is 1 wherever it sounds, so the samples trace the envelope.
TEST(Synth, EnvelopeRisesFromZeroHoldsTheSustainAndReleasesToZero) {
    Tone tone{.waveform = Waveform::Square,
              .duration = 0.1,
              .startFrequency = 100,
              .endFrequency = 100,
              .volume = 0.8,
              .envelope = {.attack = 0.01, .decay = 0.02, .sustain = 0.5, .release = 0.04}};
    const AudioClipPtr clip = Synth().Render(OneTone(tone));
    // The release follows the 0.1 s duration, so the sound lasts 0.1 + 0.04 = 0.14 s. One more
    // frame holds the closing zero.
    ASSERT_EQ(clip->FrameCount(), Frame(0.14) + 1);

    struct Point {
        double at;
        double level;
    };
    // The levels are envelope times volume. At 0.005 the attack is half done, 0.5 * 0.8 = 0.4; at
    // 0.02 the decay is half way from 0.8 to the sustain of 0.5 * 0.8 = 0.4, giving 0.6; at 0.12
    // the release is half way from 0.4 to 0.
    const Point points[] = {
        {0.0, 0.0},  {0.005, 0.4},  {0.01, 0.8},  {0.02, 0.6}, {0.03, 0.4},
        {0.07, 0.4}, {0.12, 0.2}, {0.14, 0.0},
    };
    for (const Point& point : points) {
        EXPECT_NEAR(std::abs(clip->Sample(Frame(point.at), 0)), point.level, 1e-3) << "at " << point.at;
    }
    // The points above could miss a bump between them, so each release frame is held to be no
    // louder than the one before. The small margin absorbs float rounding.
    for (std::size_t frame = Frame(0.1) + 1; frame < clip->FrameCount(); ++frame) {
        ASSERT_LE(std::abs(clip->Sample(frame, 0)), std::abs(clip->Sample(frame - 1, 0)) + 1e-6f) << frame;
    }
}

TEST(Synth, PitchFollowsTheFrequencyAndGlides) {
    Tone steady{.duration = 1.0, .startFrequency = *NoteFrequency("A4"), .endFrequency = *NoteFrequency("A4"),
                .envelope = {.attack = 0, .decay = 0, .sustain = 1, .release = 0}};
    const AudioClipPtr a4 = Synth().Render(OneTone(steady));
    // A4 is 440 Hz and each cycle crosses zero twice, hence 880 in one second.
    EXPECT_NEAR(ZeroCrossings(*a4, 0, Frame(1.0)), 880, 2);

    // The glide moves by equal ratios, so the frequency at t seconds is 200 * 4^t, taken at the
    // middle of each window. A linear glide would give about 154 crossings in the last tenth where
    // about 149 are expected, which is outside the tolerance of 2.
    Tone glide = steady;
    glide.startFrequency = 200;
    glide.endFrequency = 800;
    const AudioClipPtr up = Synth().Render(OneTone(glide));
    const int early = ZeroCrossings(*up, 0, Frame(0.1));
    const int late = ZeroCrossings(*up, Frame(0.9), Frame(1.0));
    EXPECT_NEAR(early, 2 * 0.1 * 200 * std::pow(4.0, 0.05), 2);  // ~ 229 Hz over the first tenth
    EXPECT_NEAR(late, 2 * 0.1 * 200 * std::pow(4.0, 0.95), 2);   // ~ 746 Hz over the last
}

TEST(Synth, LoopHasItsExactLengthAndWrapsTailsToTheStart) {
    ClipRecipe recipe;
    recipe.name = "loop";
    recipe.length = 1.0;
    recipe.loop = true;
    // The tone runs from 0.9 to 1.1 s, so its last 0.1 s lies beyond the 1 s loop.
    recipe.tones = {{.waveform = Waveform::Square, .start = 0.9, .duration = 0.2, .startFrequency = 50,
                     .endFrequency = 50, .envelope = {.attack = 0, .decay = 0, .sustain = 1, .release = 0}}};
    const AudioClipPtr looped = Synth().Render(recipe);
    EXPECT_EQ(looped->FrameCount(), Frame(1.0));
    // This frame holds what would have sounded at 1.05 s. The middle of the loop has no tone and
    // must stay exactly 0.
    EXPECT_NEAR(std::abs(looped->Sample(Frame(0.05), 0)), 1.0, 1e-6);
    EXPECT_EQ(looped->Sample(Frame(0.5), 0), 0.0f);

    // Without looping the same tail is dropped: the length is unchanged, but the start is silent.
    recipe.loop = false;
    const AudioClipPtr cut = Synth().Render(recipe);
    EXPECT_EQ(cut->FrameCount(), Frame(1.0));
    EXPECT_EQ(cut->Sample(Frame(0.05), 0), 0.0f);
}

TEST(Synth, TonesAddUpAndTheSumIsClipped) {
    const Tone loud{.waveform = Waveform::Square, .duration = 0.05, .startFrequency = 100, .endFrequency = 100,
                    .volume = 0.75, .envelope = {.attack = 0, .decay = 0, .sustain = 1, .release = 0}};
    ClipRecipe recipe = OneTone(loud);
    recipe.tones.push_back(loud);
    const AudioClipPtr clip = Synth().Render(recipe);
    EXPECT_EQ(clip->Sample(Frame(0.01), 0), 1.0f);
    // The recipe volume applies to the sum before clipping: (0.75 + 0.75) * 0.5 = 0.75. Clipping
    // first would give 0.5.
    recipe.volume = 0.5;
    EXPECT_FLOAT_EQ(Synth().Render(recipe)->Sample(Frame(0.01), 0), 0.75f);
}

TEST(Synth, StereoPansBetweenTheChannels) {
    ClipRecipe recipe = OneTone({.waveform = Waveform::Square, .duration = 0.05, .startFrequency = 100,
                                 .endFrequency = 100, .envelope = {.attack = 0, .decay = 0, .sustain = 1, .release = 0},
                                 .pan = 0.5});
    recipe.channels = 2;
    const AudioClipPtr clip = Synth().Render(recipe);
    ASSERT_EQ(clip->Channels(), 2);
    // Panning right by 0.5 halves the left channel and leaves the right at full level, so a pan
    // lowers the far side without boosting the near one.
    EXPECT_FLOAT_EQ(clip->Sample(Frame(0.01), 0), 0.5f);
    EXPECT_FLOAT_EQ(clip->Sample(Frame(0.01), 1), 1.0f);
}

TEST(Synth, NonsenseFromContentIsBroughtIntoRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ClipRecipe recipe;
    recipe.name = "broken";
    recipe.channels = 5;
    // The tones mix negative, huge and NaN values, because a NaN passes through ordinary
    // comparisons differently from a number that is merely too large.
    recipe.tones = {
        {.start = -3, .duration = 1e12, .startFrequency = nan, .endFrequency = 1e9, .volume = nan},
        {.start = nan, .duration = 0.1, .envelope = {.attack = -1, .decay = nan, .sustain = 4, .release = -1}},
    };
    const AudioClipPtr clip = Synth().Render(recipe);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_LE(clip->Duration(), Synth::KMaxClipSeconds);
    for (float sample : clip->Samples()) ASSERT_TRUE(std::isfinite(sample));

    recipe.loop = true;
    recipe.length = 0.5;
    // A usable length still decides the frame count of a loop, whatever the tones ask for.
    EXPECT_EQ(Synth().Render(recipe)->FrameCount(), Frame(0.5));
}

TEST(Synth, EmptyRecipeGivesAnEmptyClip) {
    EXPECT_EQ(Synth().Render(ClipRecipe{})->FrameCount(), 0u);
}

}  // namespace
}  // namespace engine::audio
