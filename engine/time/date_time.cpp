/*
 * Turns calendar dates into a single tick count and back. Going in, the calendar constructors
 * validate the date and the time of day separately and add the two tick values. Going out, Year,
 * Month, Day and DayOfYear each split the ticks again through ToCivil, since only ticks and kind
 * are stored. AddTicks throws when a result leaves the range, while both zone conversions move
 * through Shifted, which clamps.
 */
#include "engine/time/date_time.hpp"

#include <algorithm>
#include <array>

namespace engine::time {

namespace {

// 400 years hold 97 leap days: 400 * 365 + 97 = 146'097. The shorter spans count 24 leap days per
// century and one per four years, so a cycle's last century and a leap year each run one day past
// their constant.
constexpr int64_t KDaysPer400Years = 146'097;
constexpr int64_t KDaysPer100Years = 36'524;
constexpr int64_t KDaysPer4Years = 1'461;
constexpr int64_t KDaysPerYear = 365;

// Days before the first of each month, and the year's length at index 12.
constexpr std::array<int, 13> KDaysBeforeMonth{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> KDaysBeforeMonthLeap{0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

const std::array<int, 13>& DaysBeforeMonth(int year) {
    return DateTime::IsLeapYear(year) ? KDaysBeforeMonthLeap : KDaysBeforeMonth;
}

struct CivilDate {
    int year;
    int dayOfYear;  // from 0
};

CivilDate ToCivil(int64_t ticks) {
    int64_t days = ticks / TimeSpan::KTicksPerDay;
    const int64_t cycles400 = days / KDaysPer400Years;
    days %= KDaysPer400Years;
    // The last day of a 400-year cycle belongs to its fourth century, likewise below.
    const int64_t centuries = std::min<int64_t>(days / KDaysPer100Years, 3);
    days -= centuries * KDaysPer100Years;
    // No cap is needed here: at most 36'524 days remain, and 36'524 / 1'461 gives 24, the last
    // block of a century.
    const int64_t cycles4 = days / KDaysPer4Years;
    days %= KDaysPer4Years;
    // Day 1460 of a four-year block is December 31st of its leap year: 1460 / 365 gives 4, the cap
    // makes it 3, and day 365 of the fourth year remains instead of day 0 of a fifth.
    const int64_t years = std::min<int64_t>(days / KDaysPerYear, 3);
    days -= years * KDaysPerYear;
    return {static_cast<int>(cycles400 * 400 + centuries * 100 + cycles4 * 4 + years + 1), static_cast<int>(days)};
}

// Needs dayOfYear below the year's length, so that the entry at index 12 stops the scan. Day 59 of
// a common year passes 31 and 59 but not 90, giving index 2, March 1st.
int MonthIndex(int year, int dayOfYear) {
    const auto& before = DaysBeforeMonth(year);
    int month = 0;
    while (before[month + 1] <= dayOfYear) ++month;
    return month;
}

int64_t DateToTicks(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month))
        throw std::out_of_range("invalid calendar date");
    const int64_t y = year - 1;
    // Leap days are counted over the y finished years; the month table adds this year's own. For
    // 0005-01-01, y is 4, so 4 * 365 + 1 = 1461 days come before it.
    const int64_t days = y * KDaysPerYear + y / 4 - y / 100 + y / 400 + DaysBeforeMonth(year)[month - 1] + day - 1;
    return days * TimeSpan::KTicksPerDay;
}

int64_t TimeToTicks(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw std::out_of_range("invalid time of day");
    return hour * TimeSpan::KTicksPerHour + minute * TimeSpan::KTicksPerMinute + second * TimeSpan::KTicksPerSecond +
           millisecond * TimeSpan::KTicksPerMillisecond;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : DateTime(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond), kind) {}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw std::out_of_range("year out of range");
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw std::out_of_range("month out of range");
    const auto& before = DaysBeforeMonth(year);
    return before[month] - before[month - 1];
}

int DateTime::Year() const { return ToCivil(_ticks).year; }

int DateTime::Month() const {
    const CivilDate date = ToCivil(_ticks);
    return MonthIndex(date.year, date.dayOfYear) + 1;
}

int DateTime::Day() const {
    const CivilDate date = ToCivil(_ticks);
    return date.dayOfYear - DaysBeforeMonth(date.year)[MonthIndex(date.year, date.dayOfYear)] + 1;
}

int DateTime::DayOfYear() const { return ToCivil(_ticks).dayOfYear + 1; }

DateTime DateTime::AddTicks(int64_t ticks) const {
    // _ticks lies in [0, KMaxTicks], so neither bound below can overflow.
    if (ticks > KMaxTicks - _ticks || ticks < -_ticks) throw std::out_of_range("date-time out of range");
    return DateTime(_ticks + ticks, _kind);
}

// Both bounds are compared before adding, so even an extreme delta cannot overflow the sum.
DateTime DateTime::Shifted(int64_t delta, DateTimeKind kind) const {
    if (delta > KMaxTicks - _ticks) return MaxValue(kind);
    if (delta < -_ticks) return MinValue(kind);
    return DateTime(_ticks + delta, kind);
}

DateTime DateTime::ToUniversalTime(TimeSpan localOffset) const {
    if (_kind == DateTimeKind::Utc) return *this;
    // Negating the most negative span would overflow; anything that far clamps anyway.
    const int64_t offset = localOffset.Ticks();
    if (offset == std::numeric_limits<int64_t>::min()) return MaxValue(DateTimeKind::Utc);
    return Shifted(-offset, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime(TimeSpan localOffset) const {
    if (_kind == DateTimeKind::Local) return *this;
    return Shifted(localOffset.Ticks(), DateTimeKind::Local);
}

}  // namespace engine::time
