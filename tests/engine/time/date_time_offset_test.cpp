/*
 * Checks a value that pairs a clock time with an offset from UTC. The instant is the clock time
 * minus the offset; comparisons go by that instant, while the clock time and offset can still be
 * read back.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/time/date_time_offset.hpp"

using namespace engine::time;

TEST(DateTimeOffset, EqualityAndOrderFollowTheUtcInstant) {
    const DateTimeOffset berlinNoon(DateTime(2024, 6, 1, 12, 0, 0), TimeSpan::FromHours(2));
    const DateTimeOffset utcTen(DateTime(2024, 6, 1, 10, 0, 0, DateTimeKind::Utc), TimeSpan::Zero());
    const DateTimeOffset berlinEleven(DateTime(2024, 6, 1, 11, 0, 0), TimeSpan::FromHours(2));
    EXPECT_EQ(berlinNoon, utcTen);
    EXPECT_LT(berlinEleven, utcTen);  // a later clock time can be the earlier instant
    // 06:00 at five hours behind UTC is 11:00 UTC, one hour after utcTen.
    EXPECT_GT(DateTimeOffset(DateTime(2024, 6, 1, 6, 0, 0), -TimeSpan::FromHours(5)), utcTen);
}

TEST(DateTimeOffset, ExposesClockTimeOffsetAndTheInstantInEitherZone) {
    const DateTimeOffset value(DateTime(2024, 6, 1, 12, 30, 0, DateTimeKind::Local), TimeSpan::FromMinutes(330));
    EXPECT_EQ(value.ClockDateTime(), DateTime(2024, 6, 1, 12, 30, 0));
    // The value was built from a Local time, but the kind is dropped. DateTime equality ignores
    // the kind, so it needs this check of its own.
    EXPECT_EQ(value.ClockDateTime().Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(value.Offset(), TimeSpan::FromMinutes(330));
    // 330 minutes are 5 hours 30, so 12:30 becomes 07:00 UTC; four hours west of that is 03:00.
    EXPECT_EQ(value.UtcDateTime(), DateTime(2024, 6, 1, 7, 0, 0));
    EXPECT_EQ(value.UtcDateTime().Kind(), DateTimeKind::Utc);
    const DateTime local = value.LocalDateTime(-TimeSpan::FromHours(4));
    EXPECT_EQ(local, DateTime(2024, 6, 1, 3, 0, 0));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // Converting an end of the range to a local time past it clamps to that end instead of
    // throwing.
    EXPECT_EQ(DateTimeOffset::MinValue().LocalDateTime(-TimeSpan::FromHours(1)).Ticks(), 0);
    EXPECT_EQ(DateTimeOffset::MaxValue().LocalDateTime(TimeSpan::FromHours(1)).Ticks(), DateTime::KMaxTicks);
}

TEST(DateTimeOffset, RangeEnds) {
    EXPECT_EQ(DateTimeOffset().UtcTicks(), 0);
    EXPECT_EQ(DateTimeOffset::MinValue().Offset(), TimeSpan::Zero());
    EXPECT_EQ(DateTimeOffset::MaxValue().UtcTicks(), DateTime::KMaxTicks);
    // The extremes of the offset range are real zones.
    EXPECT_NO_THROW(DateTimeOffset(DateTime(2024, 1, 1, 0, 0, 0), TimeSpan::FromHours(14)));
    EXPECT_NO_THROW(DateTimeOffset(DateTime(2024, 1, 1, 0, 0, 0), -TimeSpan::FromHours(14)));
}

TEST(DateTimeOffset, RejectsBadOffsetsAndInstantsOutsideTheRange) {
    const DateTime clock(2024, 1, 1, 0, 0, 0);
    // An offset must be a whole number of minutes and at most 14 hours either way: 841 minutes is
    // one too many, and 30 seconds is not a whole minute.
    for (const TimeSpan bad : {TimeSpan::FromMinutes(14 * 60 + 1), -TimeSpan::FromMinutes(14 * 60 + 1),
                               TimeSpan::FromSeconds(30), TimeSpan::MaxValue()}) {
        EXPECT_FALSE(DateTimeOffset::IsValidOffset(bad));
        EXPECT_THROW(DateTimeOffset(clock, bad), std::invalid_argument);
    }
    // A clock time marked UTC contradicts a one-hour offset; with a zero offset it is accepted.
    EXPECT_THROW(DateTimeOffset(DateTime(clock.Ticks(), DateTimeKind::Utc), TimeSpan::FromHours(1)),
                 std::invalid_argument);
    // Midnight on the first day at one hour ahead would be an instant one hour before the range
    // begins.
    EXPECT_THROW(DateTimeOffset(DateTime::MinValue(), TimeSpan::FromHours(1)), std::out_of_range);
    EXPECT_THROW(DateTimeOffset(DateTime::MaxValue(), -TimeSpan::FromHours(1)), std::out_of_range);
}
