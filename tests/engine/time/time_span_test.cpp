/*
 * Covers TimeSpan as a signed count of 100 ns ticks: building it from units, splitting it into
 * components and totals, arithmetic and ordering, and the limits of its range. The tests go
 * through the public factories and operators, and compare ticks where rounding matters. Results
 * that do not fit must throw std::out_of_range rather than wrap.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/time/time_span.hpp"

using namespace engine::time;

TEST(TimeSpan, FromUnitsConvertsToTicksRoundingToTheNearestTick) {
    struct Case {
        TimeSpan span;
        int64_t ticks;
    };
    // A millisecond is 10'000 ticks, so 0.0001 ms is one tick and 0.00004 ms is 0.4 of a tick,
    // which rounds to 0. The last case is the largest whole number of days that fits in 64-bit
    // ticks.
    const Case cases[] = {
        {TimeSpan::FromMilliseconds(1), 10'000},
        {TimeSpan::FromMilliseconds(0.0001), 1},
        {TimeSpan::FromMilliseconds(0.00004), 0},
        {TimeSpan::FromSeconds(1.5), 15'000'000},
        {TimeSpan::FromSeconds(0.1), 1'000'000},
        {TimeSpan::FromMinutes(-2), -1'200'000'000},
        {TimeSpan::FromHours(1), 36'000'000'000},
        {TimeSpan::FromDays(0.5), 432'000'000'000},
        {TimeSpan::FromDays(-10'675'199), -10'675'199 * TimeSpan::KTicksPerDay},
    };
    for (const auto& c : cases) EXPECT_EQ(c.span.Ticks(), c.ticks);
}

TEST(TimeSpan, ComponentsCarryTheSignAndTotalsCoverTheWholeSpan) {
    // 86'400 + 7'200 + 180 + 4 + 0.005 gives the 93'784.005 seconds used for the totals below.
    const TimeSpan span = TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3) +
                          TimeSpan::FromSeconds(4) + TimeSpan::FromMilliseconds(5);
    // The negated span must give the same components with the sign on each, so -1 day goes with -2
    // hours rather than -2 days with 22 hours.
    for (const TimeSpan& s : {span, -span}) {
        const int sign = s < TimeSpan::Zero() ? -1 : 1;
        EXPECT_EQ(s.Days(), sign * 1);
        EXPECT_EQ(s.Hours(), sign * 2);
        EXPECT_EQ(s.Minutes(), sign * 3);
        EXPECT_EQ(s.Seconds(), sign * 4);
        EXPECT_EQ(s.Milliseconds(), sign * 5);
        EXPECT_DOUBLE_EQ(s.TotalSeconds(), sign * 93'784.005);
        EXPECT_DOUBLE_EQ(s.TotalMilliseconds(), sign * 93'784'005.0);
        EXPECT_DOUBLE_EQ(s.TotalMinutes(), sign * 93'784.005 / 60);
        EXPECT_DOUBLE_EQ(s.TotalHours(), sign * 93'784.005 / 3600);
        EXPECT_DOUBLE_EQ(s.TotalDays(), sign * 93'784.005 / 86'400);
    }
}

TEST(TimeSpan, ArithmeticAndOrdering) {
    const TimeSpan hour = TimeSpan::FromHours(1);
    EXPECT_EQ(hour - TimeSpan::FromMinutes(90), -TimeSpan::FromMinutes(30));
    TimeSpan running = hour;
    running += hour;
    running -= TimeSpan::FromMinutes(30);
    EXPECT_EQ(running, TimeSpan::FromMinutes(90));
    EXPECT_LT(TimeSpan::MinValue(), -hour);
    EXPECT_LT(-hour, TimeSpan::Zero());
    EXPECT_LT(hour, TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan(), TimeSpan::Zero());
}

TEST(TimeSpan, LeavingTheRangeThrowsAndLeavesTheValueAsItWas) {
    const TimeSpan tick(1);
    EXPECT_THROW((void)(TimeSpan::MaxValue() + tick), std::out_of_range);
    EXPECT_THROW((void)(TimeSpan::MinValue() - tick), std::out_of_range);
    // The range reaches one tick further below zero than above it, so the minimum has no positive
    // counterpart.
    EXPECT_THROW((void)(-TimeSpan::MinValue()), std::out_of_range);
    EXPECT_EQ(-TimeSpan::MaxValue(), TimeSpan::MinValue() + tick);

    TimeSpan span = TimeSpan::MaxValue();
    EXPECT_THROW(span += tick, std::out_of_range);
    // The range check must come before the store, so a failed += changes nothing.
    EXPECT_EQ(span, TimeSpan::MaxValue());

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    for (double bad : {nan, infinity, -infinity, 1e20, -1e20}) EXPECT_THROW(TimeSpan::FromDays(bad), std::out_of_range);
    // This scales back to 2^63 ticks, just past the largest 64-bit value. That largest value
    // itself rounds to 2^63 as a double, so a plain "greater than" check would let this one
    // through.
    EXPECT_THROW(TimeSpan::FromMilliseconds(std::ldexp(1.0, 63) / 10'000), std::out_of_range);
}
