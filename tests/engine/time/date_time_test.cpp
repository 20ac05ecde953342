/*
 * Checks calendar arithmetic against known tick counts, a walk over the whole calendar and both
 * ends of the range. A value is a count of ticks from the start of year 1 together with a kind.
 * Building turns fields into ticks and reading turns ticks into fields, so the tests exercise both
 * directions. Arithmetic past either end throws, whereas zone conversions clamp. Equality ignores
 * the kind, which is why Kind is checked separately.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "engine/time/date_time.hpp"

using namespace engine::time;

namespace {

constexpr int64_t KDay = TimeSpan::KTicksPerDay;

// Plain integers without checks, so that a table can also hold dates that do not exist, such as
// month 13 or hour -1.
struct Civil {
    int year, month, day, hour, minute, second, millisecond;
};

}  // namespace

TEST(DateTime, CalendarFieldsMatchKnownTicks) {
    // Expected ticks worked out independently of this code.
    struct Case {
        Civil civil;
        // A second is 10'000'000 ticks. The second row is 365 days less one second, 31'535'999
        // seconds, which gives 315'359'990'000'000.
        int64_t ticks;
    };
    // Many rows sit where leap years matter: 29 February in 4, 1600 and 2000, 1 March in 100,
    // which has no 29 February, and the 366th day of 400.
    const Case cases[] = {
        {{1, 1, 1, 0, 0, 0, 0}, 0},
        {{1, 12, 31, 23, 59, 59, 0}, 315'359'990'000'000},
        {{4, 2, 29, 0, 0, 0, 0}, 997'056'000'000'000},
        {{100, 3, 1, 0, 0, 0, 0}, 31'292'352'000'000'000},
        {{400, 12, 31, 0, 0, 0, 0}, 126'226'944'000'000'000},
        {{1600, 2, 29, 6, 30, 0, 0}, 504'646'218'000'000'000},
        {{1970, 1, 1, 0, 0, 0, 0}, 621'355'968'000'000'000},
        {{2000, 2, 29, 12, 34, 56, 789}, 630'874'244'967'890'000},
        {{2024, 12, 31, 23, 59, 59, 999}, 638'712'863'999'990'000},
        {{9999, 12, 31, 23, 59, 59, 999}, 3'155'378'975'999'990'000},
    };
    for (const auto& [c, ticks] : cases) {
        const DateTime built(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
        EXPECT_EQ(built.Ticks(), ticks) << c.year << "-" << c.month << "-" << c.day;
        // Read from the expected ticks and not from built, so that a mistake in building cannot
        // hide one in reading.
        const DateTime read(ticks);
        EXPECT_EQ(read.Year(), c.year);
        EXPECT_EQ(read.Month(), c.month);
        EXPECT_EQ(read.Day(), c.day);
        EXPECT_EQ(read.Hour(), c.hour);
        EXPECT_EQ(read.Minute(), c.minute);
        EXPECT_EQ(read.Second(), c.second);
        EXPECT_EQ(read.Millisecond(), c.millisecond);
    }
}

TEST(DateTime, EveryDayOfTheCalendarReadsBackAsTheDateThatBuildsIt) {
    int expectedYear = 1, expectedDayOfYear = 0;
    // Steps through about 3.65 million days, so the loop body has to stay cheap.
    for (int64_t day = 0; day * KDay <= DateTime::KMaxTicks; ++day) {
        const DateTime date(day * KDay);
        if (date.Month() == 1 && date.Day() == 1) {
            EXPECT_EQ(date.Year(), expectedYear) << "day " << day;
            // Taken from the date read and not by counting up, so one wrong year is reported once
            // instead of for each year after it.
            expectedYear = date.Year() + 1;
            expectedDayOfYear = 0;
        }
        // The counter is raised before the comparison, so 1 January, where it was just reset to 0,
        // expects 1. ASSERT ends the walk at the first mismatch, which would otherwise repeat for
        // a great many days.
        ASSERT_EQ(date.DayOfYear(), ++expectedDayOfYear) << "day " << day;
        ASSERT_EQ(DateTime(date.Year(), date.Month(), date.Day(), 0, 0, 0).Ticks(), date.Ticks()) << "day " << day;
    }
    // The last 1 January met is that of 9999, which leaves 10'000 as the next year expected.
    EXPECT_EQ(expectedYear, 10'000);
}

TEST(DateTime, LeapYearsFollowTheGregorianRule) {
    struct Case {
        int year;
        bool leap;
    };
    // 100 and 1900 divide by 100 but not by 400, so they are common years; 400 and 2000 divide by
    // 400 and are leap years.
    const Case cases[] = {{1, false}, {4, true},     {100, false},  {400, true},  {1900, false},
                          {2000, true}, {2023, false}, {2024, true}, {9996, true}, {9999, false}};
    for (const auto& [year, leap] : cases) {
        EXPECT_EQ(DateTime::IsLeapYear(year), leap) << year;
        EXPECT_EQ(DateTime::DaysInMonth(year, 2), leap ? 29 : 28) << year;
        EXPECT_EQ(DateTime(year, 12, 31, 0, 0, 0).DayOfYear(), leap ? 366 : 365) << year;
    }
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 12), 31);
    EXPECT_THROW(DateTime::IsLeapYear(0), std::out_of_range);
    EXPECT_THROW(DateTime::DaysInMonth(2023, 13), std::out_of_range);
}

TEST(DateTime, DatesAndTimesThatDoNotExistThrow) {
    // Each row breaks one limit, so a failure points at a single check. Days are judged against
    // their month and year: 29 February fails in 2023 and in 1900. Second 60 is refused, so leap
    // seconds cannot be expressed.
    const Civil invalid[] = {
        {0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0}, {2024, 0, 1, 0, 0, 0, 0},   {2024, 13, 1, 0, 0, 0, 0},
        {2024, 1, 0, 0, 0, 0, 0},  {2024, 4, 31, 0, 0, 0, 0}, {2023, 2, 29, 0, 0, 0, 0},  {1900, 2, 29, 0, 0, 0, 0},
        {2024, 2, 30, 0, 0, 0, 0}, {2024, 1, 1, 24, 0, 0, 0}, {2024, 1, 1, 0, 60, 0, 0},  {2024, 1, 1, 0, 0, 60, 0},
        {2024, 1, 1, 0, 0, 0, 1000}, {2024, 1, 1, -1, 0, 0, 0}, {2024, 1, 1, 0, 0, 0, -1},
    };
    for (const auto& c : invalid)
        EXPECT_THROW(DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond), std::out_of_range)
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":" << c.second;
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::KMaxTicks + 1), std::out_of_range);
}

TEST(DateTime, RangeEndsKindAndDate) {
    const DateTime max = DateTime::MaxValue(DateTimeKind::Utc);
    EXPECT_EQ(max.Ticks(), DateTime::KMaxTicks);
    EXPECT_EQ(max.Kind(), DateTimeKind::Utc);
    // The range ends one tick before a whole second, which is finer than the 999 milliseconds the
    // fields can express.
    EXPECT_EQ(max.Ticks() % TimeSpan::KTicksPerSecond, 9'999'999);
    EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
    EXPECT_EQ(DateTime::MinValue().Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(DateTime().Ticks(), 0);

    const DateTime date = DateTime(2024, 2, 29, 17, 45, 12, 300, DateTimeKind::Local).Date();
    EXPECT_EQ(date, DateTime(2024, 2, 29, 0, 0, 0));
    // Date cuts off the time of day but carries the kind over.
    EXPECT_EQ(date.Kind(), DateTimeKind::Local);
    EXPECT_EQ(max.Date(), DateTime(9999, 12, 31, 0, 0, 0));
}

TEST(DateTime, AddingCrossesMonthsAndYearsAndKeepsTheKind) {
    const DateTime newYearsEve(2023, 12, 31, 23, 0, 0, DateTimeKind::Utc);
    const DateTime later = newYearsEve.AddHours(2);
    EXPECT_EQ(later, DateTime(2024, 1, 1, 1, 0, 0));
    EXPECT_EQ(later.Kind(), DateTimeKind::Utc);
    // The same step back from 1 March lands on the 29th in 2024, a leap year, and on the 28th in
    // 2023.
    EXPECT_EQ(DateTime(2024, 3, 1, 0, 0, 0).AddDays(-1), DateTime(2024, 2, 29, 0, 0, 0));
    EXPECT_EQ(DateTime(2023, 3, 1, 0, 0, 0).AddDays(-1), DateTime(2023, 2, 28, 0, 0, 0));
    // 23:00 plus 59 minutes is 23:59:00; 59.5 seconds and 500 milliseconds make up the last minute
    // exactly, so the half second must not be rounded away.
    EXPECT_EQ(newYearsEve.AddMinutes(59).AddSeconds(59.5).AddMilliseconds(500), DateTime(2024, 1, 1, 0, 0, 0));
    EXPECT_EQ(newYearsEve.AddTicks(1).Ticks() - newYearsEve.Ticks(), 1);
    EXPECT_EQ(newYearsEve + TimeSpan::FromDays(1) - TimeSpan::FromHours(24), newYearsEve);
    EXPECT_EQ(later - newYearsEve, TimeSpan::FromHours(2));
    EXPECT_EQ(newYearsEve - later, TimeSpan::FromHours(-2));
    EXPECT_EQ(DateTime::MaxValue() - DateTime::MinValue(), TimeSpan(DateTime::KMaxTicks));
}

TEST(DateTime, AddingPastEitherEndThrows) {
    const DateTime min = DateTime::MinValue(), max = DateTime::MaxValue();
    // The full width of the range can be crossed in one step either way; one tick more throws.
    EXPECT_EQ(max.AddTicks(-DateTime::KMaxTicks), min);
    EXPECT_EQ(min.AddTicks(DateTime::KMaxTicks), max);
    EXPECT_THROW(max.AddTicks(1), std::out_of_range);
    EXPECT_THROW(min.AddTicks(-1), std::out_of_range);
    // This sum does not fit in 64 bits, so the range must be checked without relying on a sum that
    // has already overflowed.
    EXPECT_THROW(max.AddTicks(std::numeric_limits<int64_t>::max()), std::out_of_range);
    EXPECT_THROW(min.AddTicks(std::numeric_limits<int64_t>::min()), std::out_of_range);
    EXPECT_THROW(min.AddSeconds(-0.001), std::out_of_range);
    EXPECT_THROW(max.AddDays(1), std::out_of_range);
    // 1e300 days has no 64-bit tick count, and converting such a double to an integer is
    // undefined, so the size has to be checked before the conversion.
    EXPECT_THROW(min.AddDays(1e300), std::out_of_range);
    // Subtracting a negative span moves forward, here off the end of the range.
    EXPECT_THROW((void)(max - TimeSpan::MinValue()), std::out_of_range);
}

TEST(DateTime, EqualityAndOrderLookAtTicksOnly) {
    // Equal ticks with different kinds compare equal even where they mean different moments, so
    // convert to one kind first when the moment matters.
    const DateTime utc(1'000, DateTimeKind::Utc), local(1'000, DateTimeKind::Local);
    EXPECT_EQ(utc, local);
    EXPECT_LT(DateTime(999, DateTimeKind::Local), utc);
    EXPECT_GT(DateTime(1'001), local);
}

TEST(DateTime, ZoneConversionsFollowTheKind) {
    const TimeSpan east = TimeSpan::FromHours(2), west = -TimeSpan::FromHours(5);
    const DateTime noon(2024, 6, 1, 12, 0, 0);
    struct Case {
        DateTime result;
        DateTime expected;
        DateTimeKind kind;
    };
    // The offset is subtracted on the way to UTC and added on the way to local time: noon at two
    // hours east is 10:00 UTC, at five hours west 17:00 UTC. A value already of the target kind
    // comes back unchanged, whatever the offset.
    const Case cases[] = {
        {DateTime(noon.Ticks(), DateTimeKind::Local).ToUniversalTime(east), noon.AddHours(-2), DateTimeKind::Utc},
        {DateTime(noon.Ticks(), DateTimeKind::Local).ToUniversalTime(west), noon.AddHours(5), DateTimeKind::Utc},
        {noon.ToUniversalTime(east), noon.AddHours(-2), DateTimeKind::Utc},  // unspecified counts as local
        {DateTime(noon.Ticks(), DateTimeKind::Utc).ToUniversalTime(east), noon, DateTimeKind::Utc},
        {DateTime(noon.Ticks(), DateTimeKind::Utc).ToLocalTime(west), noon.AddHours(-5), DateTimeKind::Local},
        {noon.ToLocalTime(east), noon.AddHours(2), DateTimeKind::Local},  // unspecified counts as UTC
        {DateTime(noon.Ticks(), DateTimeKind::Local).ToLocalTime(east), noon, DateTimeKind::Local},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result, c.expected);
        EXPECT_EQ(c.result.Kind(), c.kind);
    }
}

TEST(DateTime, ZoneConversionsClampToTheRange) {
    const TimeSpan east = TimeSpan::FromHours(3), west = -TimeSpan::FromHours(8);
    // The new game's spin timer start: the minimum as local time, converted to UTC.
    const DateTime minUtcEast = DateTime::MinValue(DateTimeKind::Local).ToUniversalTime(east);
    // Three hours before the first tick cannot be represented, so the result stays at tick 0 but
    // still becomes UTC.
    EXPECT_EQ(minUtcEast.Ticks(), 0);
    EXPECT_EQ(minUtcEast.Kind(), DateTimeKind::Utc);
    // West of UTC the conversion adds eight hours, which stays inside the range, so nothing is
    // clamped.
    EXPECT_EQ(DateTime::MinValue(DateTimeKind::Local).ToUniversalTime(west), DateTime(1, 1, 1, 8, 0, 0));

    const DateTime maxUtcWest = DateTime::MaxValue(DateTimeKind::Local).ToUniversalTime(west);
    EXPECT_EQ(maxUtcWest.Ticks(), DateTime::KMaxTicks);
    EXPECT_EQ(maxUtcWest.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::MaxValue(DateTimeKind::Utc).ToLocalTime(east).Ticks(), DateTime::KMaxTicks);
    EXPECT_EQ(DateTime::MinValue(DateTimeKind::Utc).ToLocalTime(west).Ticks(), 0);

    for (const TimeSpan extreme : {TimeSpan::MinValue(), TimeSpan::MaxValue()}) {
        const DateTime middle(2024, 1, 1, 0, 0, 0);
        // UTC is local time minus the offset, so a hugely negative offset runs to the last tick
        // and a hugely positive one to 0. ToLocalTime adds the offset and lands on the opposite
        // end. The kind of middle is unspecified, so both conversions do shift it.
        const int64_t towardsUtc = extreme < TimeSpan::Zero() ? DateTime::KMaxTicks : 0;
        EXPECT_EQ(middle.ToUniversalTime(extreme).Ticks(), towardsUtc);
        EXPECT_EQ(middle.ToLocalTime(extreme).Ticks(), DateTime::KMaxTicks - towardsUtc);
    }
}
