/*
 * Checks the conversion between decibels and linear gain in both directions, including the limits
 * at which each is held.
 */
#include "engine/audio/decibels.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine::audio {
namespace {

TEST(Decibels, ToLinear) {
    struct Case {
        float decibels;
        float linear;
    };
    // The gain is 10 to the power of dB / 20, so -20 gives 0.1. At -80 the formula would give
    // 0.0001, but the floor counts as true silence and must give 0; the tolerance is tight enough
    // to tell them apart.
    const Case cases[] = {
        {0.0f, 1.0f},    {-80.0f, 0.0f}, {-120.0f, 0.0f},  {-6.0206f, 0.5f}, {-20.0f, 0.1f},
        {-60.0f, 1e-3f}, {20.0f, 10.0f}, {40.0f, 10.0f},  // boosts stop at +20 dB
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(DecibelsToLinear(c.decibels), c.linear, 1e-5f) << c.decibels << " dB";
    }
}

TEST(Decibels, ToDecibelsInvertsWithinRangeAndSilenceIsMinus80) {
    // Stays inside -80 to +20, because levels held at an end cannot be turned back into what they
    // were.
    for (float decibels : {-79.0f, -40.0f, -6.0f, 0.0f, 12.0f}) {
        EXPECT_NEAR(LinearToDecibels(DecibelsToLinear(decibels)), decibels, 1e-3f);
    }
    EXPECT_EQ(LinearToDecibels(0.0f), KMinDecibels);
    EXPECT_EQ(LinearToDecibels(-1.0f), KMinDecibels);
    // Works out to -180 dB, which is held at the floor.
    EXPECT_EQ(LinearToDecibels(1e-9f), KMinDecibels);
}

}  // namespace
}  // namespace engine::audio
