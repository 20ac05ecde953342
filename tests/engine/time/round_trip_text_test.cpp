/*
 * Checks the text form of dates and times in both directions: FormatRoundTrip turns a value into
 * text, and ParseRoundTrip and ParseRoundTripOffset read it back as a DateTime or a
 * DateTimeOffset. Where a local offset matters it is passed in, so results do not depend on the
 * zone of the machine running the tests. The first test pins the exact text, the next two send
 * formatted text back through the parsers, and the rest give the parsers fixed strings for zone
 * changes, range ends, leap days and malformed input.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/time/round_trip_text.hpp"

using namespace engine::time;
using namespace std::string_view_literals;

namespace {

// Both offsets have a half hour, so the minutes of an offset are tested along with its hours.
const TimeSpan KEast = TimeSpan::FromMinutes(5 * 60 + 30);
// The minus applies to the whole sum, giving -210 minutes, which is written as -03:30.
const TimeSpan KWest = -TimeSpan::FromMinutes(3 * 60 + 30);

DateTime At(int64_t ticks, DateTimeKind kind) { return DateTime(ticks, kind); }

}  // namespace

TEST(RoundTripText, FormatsEachKindAndTrimsTheFraction) {
    // A whole second, so ticks added to it appear directly as the fraction. One tick is 0.0000001
    // s: adding 1'230'000 gives .1230000, written .123 once the trailing zeros are dropped.
    const int64_t moment = DateTime(2024, 3, 5, 7, 8, 9).Ticks();
    struct Case {
        DateTime value;
        TimeSpan localOffset;
        std::string text;
    };
    // The offset shows up in the text for Local values alone; Utc ends in Z and Unspecified ends
    // after the time. A Local value at offset zero is written +00:00 rather than Z, which keeps
    // the two kinds apart when the text is read back.
    const Case cases[] = {
        {At(moment, DateTimeKind::Utc), KEast, "2024-03-05T07:08:09Z"},
        {At(moment, DateTimeKind::Unspecified), KEast, "2024-03-05T07:08:09"},
        {At(moment, DateTimeKind::Local), KEast, "2024-03-05T07:08:09+05:30"},
        {At(moment, DateTimeKind::Local), KWest, "2024-03-05T07:08:09-03:30"},
        {At(moment, DateTimeKind::Local), TimeSpan::Zero(), "2024-03-05T07:08:09+00:00"},
        {At(moment + 1, DateTimeKind::Utc), KEast, "2024-03-05T07:08:09.0000001Z"},
        {At(moment + 1'230'000, DateTimeKind::Utc), KEast, "2024-03-05T07:08:09.123Z"},
        {At(moment + 5'000'000, DateTimeKind::Unspecified), KEast, "2024-03-05T07:08:09.5"},
        {At(moment + 1'234'567, DateTimeKind::Local), KWest, "2024-03-05T07:08:09.1234567-03:30"},
        {DateTime::MinValue(), KEast, "0001-01-01T00:00:00"},
        {DateTime::MinValue(DateTimeKind::Utc), KEast, "0001-01-01T00:00:00Z"},
        {DateTime::MaxValue(DateTimeKind::Utc), KEast, "9999-12-31T23:59:59.9999999Z"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatRoundTrip(c.value, c.localOffset), c.text);

    EXPECT_EQ(FormatRoundTrip(DateTimeOffset::MinValue()), "0001-01-01T00:00:00+00:00");
    // A DateTimeOffset brings its own offset, so no local one is passed. 100 ticks are 0.00001 s,
    // hence five fraction digits.
    EXPECT_EQ(FormatRoundTrip(DateTimeOffset(DateTime(moment + 100), -TimeSpan::FromHours(8))),
              "2024-03-05T07:08:09.00001-08:00");
}

TEST(RoundTripText, EveryKindOffsetAndFractionLengthReadsBackExactly) {
    // Subtracting 9'999'999 ticks from the maximum gives the last whole second of the range, which
    // has no fraction. The loop below adds 1'000'000 to each power of ten so the digits grow one
    // at a time: 2'000'000 ticks read .2, 1'100'000 read .11, and 1'000'001 read .1000001.
    std::vector<int64_t> moments{0, DateTime::KMaxTicks, DateTime::KMaxTicks - 9'999'999,
                                 DateTime(2024, 2, 29, 23, 59, 59).Ticks()};
    // One to seven significant fraction digits.
    for (int64_t fraction = 1'000'000; fraction >= 1; fraction /= 10)
        moments.push_back(DateTime(2024, 7, 1, 12, 0, 0).Ticks() + fraction + 1'000'000);
    for (const int64_t ticks : moments)
        for (const auto kind : {DateTimeKind::Utc, DateTimeKind::Local, DateTimeKind::Unspecified})
            for (const TimeSpan offset : {KEast, KWest, TimeSpan::Zero(), DateTimeOffset::KMaxOffset}) {
                const DateTime value(ticks, kind);
                // The same offset is used for writing and reading, so the shift for Local values
                // cancels out and the ticks must match exactly, even at both ends of the range.
                const std::string text = FormatRoundTrip(value, offset);
                const auto parsed = ParseRoundTrip(text, offset);
                // ASSERT stops the test here on failure, because the checks below dereference the
                // optional.
                ASSERT_TRUE(parsed.has_value()) << text;
                EXPECT_EQ(parsed->Ticks(), ticks) << text;
                EXPECT_EQ(parsed->Kind(), kind) << text;
            }
}

TEST(RoundTripText, DateTimeOffsetsReadBackWithTheirClockTimeAndOffset) {
    // The 14 hour offsets are signed so that the UTC instant stays in range: year 1 midnight at
    // -14:00 is 14:00 UTC the same day, and the last tick at +14:00 is 14 hours earlier in UTC.
    const DateTimeOffset values[] = {
        DateTimeOffset::MinValue(),
        DateTimeOffset::MaxValue(),
        DateTimeOffset(DateTime::MinValue(), -TimeSpan::FromHours(14)),
        DateTimeOffset(DateTime::MaxValue(), TimeSpan::FromHours(14)),
        DateTimeOffset(DateTime(2024, 10, 27, 2, 30, 0).AddTicks(1), KWest),
    };
    for (const auto& value : values) {
        const std::string text = FormatRoundTrip(value);
        // KEast must have no effect here, since the text states its own offset.
        const auto parsed = ParseRoundTripOffset(text, KEast);
        ASSERT_TRUE(parsed.has_value()) << text;
        // Clock time and offset are compared separately; two values can be the same instant and
        // still differ in both.
        EXPECT_EQ(parsed->ClockDateTime().Ticks(), value.ClockDateTime().Ticks()) << text;
        EXPECT_EQ(parsed->Offset(), value.Offset()) << text;
    }
}

TEST(RoundTripText, AnOffsetIsReadAsTheSameInstantOnTheDevicesClock) {
    const auto parsed = ParseRoundTrip("2024-06-01T12:00:00+02:00", TimeSpan::FromHours(5));
    ASSERT_TRUE(parsed.has_value());
    // 12:00 at +02:00 is 10:00 UTC, which a clock at +05:00 shows as 15:00.
    EXPECT_EQ(*parsed, DateTime(2024, 6, 1, 15, 0, 0));
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Local);

    // Written in one zone and read in another: ends of the range clamp instead of failing.
    const auto min = ParseRoundTrip("0001-01-01T00:00:00+02:00", TimeSpan::FromHours(1));
    ASSERT_TRUE(min.has_value());
    // Midnight at +02:00 lies two hours before the range in UTC and still one hour before it at
    // +01:00, so the result is held at tick 0.
    EXPECT_EQ(min->Ticks(), 0);
    EXPECT_EQ(min->Kind(), DateTimeKind::Local);
    const auto max = ParseRoundTrip("9999-12-31T23:59:59.9999999-02:00", -TimeSpan::FromHours(1));
    ASSERT_TRUE(max.has_value());
    // The mirror case: two hours past the end in UTC, one hour past it at -01:00, held at the last
    // tick.
    EXPECT_EQ(max->Ticks(), DateTime::KMaxTicks);
}

TEST(RoundTripText, DateTimeOffsetWithoutOffsetTakesTheLocalOneAndZMeansZero) {
    const auto unzoned = ParseRoundTripOffset("2024-06-01T12:00:00", KWest);
    ASSERT_TRUE(unzoned.has_value());
    // The passed offset is a fallback for text that names none.
    EXPECT_EQ(unzoned->Offset(), KWest);
    const auto utc = ParseRoundTripOffset("2024-06-01T12:00:00Z", KWest);
    ASSERT_TRUE(utc.has_value());
    // Z counts as a stated offset, so the fallback is not used.
    EXPECT_EQ(utc->Offset(), TimeSpan::Zero());
    EXPECT_EQ(utc->UtcDateTime(), DateTime(2024, 6, 1, 12, 0, 0));
    // An instant before year 1 cannot be held.
    EXPECT_FALSE(ParseRoundTripOffset("0001-01-01T00:00:00+01:00", KWest).has_value());
    // 23:00 at -01:00 is midnight UTC on the first day of year 10000. Unlike ParseRoundTrip, which
    // clamps, the offset parser returns nothing here.
    EXPECT_FALSE(ParseRoundTripOffset("9999-12-31T23:00:00-01:00", KWest).has_value());
}

TEST(RoundTripText, LeapDaysExistOnlyInLeapYears) {
    // 2000 is a leap year because it divides by 400; year 4 checks the rule at the low end.
    for (const auto text : {"2024-02-29T00:00:00"sv, "2000-02-29T00:00:00"sv, "0004-02-29T00:00:00"sv})
        EXPECT_TRUE(ParseRoundTrip(text, KEast).has_value()) << text;
    // 1900 divides by 100 but not by 400, so it has no 29 February, and the 30th fails even in a
    // leap year.
    for (const auto text : {"2023-02-29T00:00:00"sv, "1900-02-29T00:00:00"sv, "2024-02-30T00:00:00"sv})
        EXPECT_FALSE(ParseRoundTrip(text, KEast).has_value()) << text;
}

TEST(RoundTripText, MalformedTextIsRejected) {
    // Grouped by what is wrong: missing parts, digit counts and separators, values out of range,
    // fractions, then suffixes. Offsets stop at 14:00, so +14:01 fails. The sv suffix matters for
    // the last entry: it keeps the trailing NUL as part of the text, where a plain C string would
    // end before it and be valid.
    const std::string_view malformed[] = {
        ""sv,
        "2024-01-01"sv,
        "2024-01-01T00:00"sv,
        "24-01-01T00:00:00"sv,
        "2024-1-01T00:00:00"sv,
        "02024-01-01T00:00:00"sv,
        "+2024-01-01T00:00:00"sv,
        " 2024-01-01T00:00:00"sv,
        "2024-01-01 00:00:00"sv,
        "2024/01/01T00:00:00"sv,
        "2024-01-01t00:00:00"sv,
        "2024-01-01T00.00.00"sv,
        "2O24-01-01T00:00:00"sv,
        "2024-0a-01T00:00:00"sv,
        "0000-01-01T00:00:00"sv,
        "2024-00-10T00:00:00"sv,
        "2024-13-01T00:00:00"sv,
        "2024-01-00T00:00:00"sv,
        "2024-01-32T00:00:00"sv,
        "2024-04-31T00:00:00"sv,
        "2024-01-01T24:00:00"sv,
        "2024-01-01T23:60:00"sv,
        "2024-01-01T23:59:60"sv,
        "2024-01-01T00:00:00."sv,
        "2024-01-01T00:00:00.12345678"sv,
        "2024-01-01T00:00:00.1a"sv,
        "2024-01-01T00:00:00,5"sv,
        "2024-01-01T00:00:00z"sv,
        "2024-01-01T00:00:00ZZ"sv,
        "2024-01-01T00:00:00Z "sv,
        "2024-01-01T00:00:00+1:00"sv,
        "2024-01-01T00:00:00+0100"sv,
        "2024-01-01T00:00:00+01"sv,
        "2024-01-01T00:00:00+01:60"sv,
        "2024-01-01T00:00:00+14:01"sv,
        "2024-01-01T00:00:00-15:00"sv,
        "2024-01-01T00:00:00+01:00:00"sv,
        "2024-01-01T00:00:00 +01:00"sv,
        "2024-01-01T00:00:00.5Zjunk"sv,
        "2024-01-01T00:00:00\0"sv,
    };
    for (const auto text : malformed) {
        EXPECT_FALSE(ParseRoundTrip(text, KEast).has_value()) << '"' << text << '"';
        // Both parsers must refuse the same texts, so neither can accept a looser form than the
        // other.
        EXPECT_FALSE(ParseRoundTripOffset(text, KEast).has_value()) << '"' << text << '"';
    }
}
