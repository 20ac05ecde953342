#include "game/progression/slots/reel_math.hpp"

#include <gtest/gtest.h>

namespace slots {
namespace {

using engine::time::TimeSpan;

TEST(ReelMathTest, ASymbolTakesTheShorterWayAroundTheStripToTheAnchor) {
    const struct {
        float position;
        int index;
        int count;
        float offset;
    } cases[] = {
        {2, 2, 6, 0},       // on its stop: on the anchor
        {5.5f, 0, 6, -0.5f},  // half a spacing above, across the strip's end
        {3, 0, 6, 3},       // half the strip away: the direct way
        {1.25f, 0, 3, 1.25f},
        {2.5f, 0, 3, -0.5f},
        {-0.5f, 0, 3, -0.5f},  // a turn starts below zero
        {-2.5f, 1, 3, -0.5f},
        {7, 1, 6, 0},        // a whole turn further
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(SlotElementOffset(c.position, c.index, c.count), c.offset)
            << c.position << " " << c.index << "/" << c.count;
}

TEST(ReelMathTest, TheCountdownShowsWholeMinutesAndSeconds) {
    EXPECT_EQ(SpinTimeText(TimeSpan::FromHours(1)), "1 spin in 60:00") << "a full hour is not 00:00";
    EXPECT_EQ(SpinTimeText(TimeSpan::FromSeconds(7 * 60 + 5)), "1 spin in 07:05");
    EXPECT_EQ(SpinTimeText(TimeSpan::FromSeconds(59.9)), "1 spin in 00:59");
    EXPECT_EQ(SpinTimeText(TimeSpan::FromMinutes(75)), "1 spin in 75:00");
    EXPECT_EQ(SpinTimeText(-TimeSpan::FromSeconds(3)), "1 spin in 00:00");
}

TEST(ReelMathTest, TheSpinsCounterFillsUpToTenAndShowsTheRestApart) {
    const struct {
        uint32_t spins;
        float progress;
        const char* amount;
        const char* extra;
    } cases[] = {{12, 1, "10/10", "+2"}, {3, 0.3f, "3/10", ""}, {10, 1, "10/10", ""}, {0, 0, "0/10", ""}};
    for (const auto& c : cases) {
        const auto display = SpinsDisplayFor(c.spins);
        EXPECT_FLOAT_EQ(display.progress, c.progress) << c.spins;
        EXPECT_EQ(display.amount, c.amount) << c.spins;
        EXPECT_EQ(display.extra, c.extra) << c.spins;
    }
}

}  // namespace
}  // namespace slots
