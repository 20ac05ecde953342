#pragma once
// A date and time of day on the proleptic Gregorian calendar, as 100-ns ticks from
// 0001-01-01T00:00:00 up to 9999-12-31T23:59:59.9999999, with a kind that says how
// to read it: UTC, local (device time) or unspecified. Equality and ordering look at
// the ticks only, never the kind. Arithmetic that leaves the range throws
// std::out_of_range; zone conversions clamp to the range instead, so the minimum
// taken as local time east of UTC converts to the UTC minimum.
#include <compare>
#include <cstdint>
#include <stdexcept>

#include "engine/time/time_span.hpp"

namespace engine::time {

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime final {
public:
    static constexpr int64_t KMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : _ticks(ticks), _kind(kind) {
        if (ticks < 0 || ticks > KMaxTicks) throw std::out_of_range("date-time ticks out of range");
    }
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue(DateTimeKind kind = DateTimeKind::Unspecified) { return DateTime(0, kind); }
    static constexpr DateTime MaxValue(DateTimeKind kind = DateTimeKind::Unspecified) {
        return DateTime(KMaxTicks, kind);
    }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;  // 1 for January 1st
    int Hour() const { return static_cast<int>(_ticks / TimeSpan::KTicksPerHour % 24); }
    int Minute() const { return static_cast<int>(_ticks / TimeSpan::KTicksPerMinute % 60); }
    int Second() const { return static_cast<int>(_ticks / TimeSpan::KTicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(_ticks / TimeSpan::KTicksPerMillisecond % 1000); }
    // Midnight at the start of the same day, same kind.
    DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::KTicksPerDay, _kind); }

    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double value) const { return Add(TimeSpan::FromMilliseconds(value)); }
    DateTime AddSeconds(double value) const { return Add(TimeSpan::FromSeconds(value)); }
    DateTime AddMinutes(double value) const { return Add(TimeSpan::FromMinutes(value)); }
    DateTime AddHours(double value) const { return Add(TimeSpan::FromHours(value)); }
    DateTime AddDays(double value) const { return Add(TimeSpan::FromDays(value)); }

    // A UTC value is returned as it is; local and unspecified ones are taken as local
    // time at `localOffset` (east of UTC positive).
    DateTime ToUniversalTime(TimeSpan localOffset) const;
    // A local value is returned as it is; UTC and unspecified ones are taken as UTC.
    DateTime ToLocalTime(TimeSpan localOffset) const;

    friend DateTime operator+(DateTime time, TimeSpan span) { return time.Add(span); }
    friend DateTime operator-(DateTime time, TimeSpan span) { return time.Add(-span); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a._ticks - b._ticks); }

    friend constexpr bool operator==(DateTime a, DateTime b) { return a._ticks == b._ticks; }
    friend constexpr std::weak_ordering operator<=>(DateTime a, DateTime b) { return a._ticks <=> b._ticks; }

private:
    // Moves by `delta` ticks, pinned to [MinValue, MaxValue], as `kind`.
    DateTime Shifted(int64_t delta, DateTimeKind kind) const;

    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace engine::time
