/*
 * Keeps a span as one signed 64-bit tick count, from which the components and totals are computed
 * on request. The factories taking a double differ only in the tick constant they hand to
 * FromUnits. Integer components divide down to a unit and then take the remainder within the next
 * larger one, while totals divide once as doubles and keep the fraction. Binary + and - go through
 * the compound operators, so both forms share one range rule.
 */
#pragma once
// A signed length of time in 100-ns ticks. Components (Days … Milliseconds) are the
// parts of the span, each carrying its sign; totals are the whole span in one unit.
// Conversions from fractional units round to the nearest tick; anything that would
// leave the 64-bit range throws std::out_of_range.
#include <compare>
#include <cstdint>
#include <limits>

namespace engine::time {

class TimeSpan final {
public:
    static constexpr int64_t KTicksPerMillisecond = 10'000;
    static constexpr int64_t KTicksPerSecond = 1'000 * KTicksPerMillisecond;
    static constexpr int64_t KTicksPerMinute = 60 * KTicksPerSecond;
    static constexpr int64_t KTicksPerHour = 60 * KTicksPerMinute;
    static constexpr int64_t KTicksPerDay = 24 * KTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(std::numeric_limits<int64_t>::max()); }
    static constexpr TimeSpan MinValue() { return TimeSpan(std::numeric_limits<int64_t>::min()); }

    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromMilliseconds(double value) { return FromUnits(value, KTicksPerMillisecond); }
    static TimeSpan FromSeconds(double value) { return FromUnits(value, KTicksPerSecond); }
    static TimeSpan FromMinutes(double value) { return FromUnits(value, KTicksPerMinute); }
    static TimeSpan FromHours(double value) { return FromUnits(value, KTicksPerHour); }
    static TimeSpan FromDays(double value) { return FromUnits(value, KTicksPerDay); }

    constexpr int64_t Ticks() const { return _ticks; }
    // No remainder is taken, since days are the largest part; even MaxValue gives 10,675,199,
    // which fits an int.
    constexpr int Days() const { return static_cast<int>(_ticks / KTicksPerDay); }
    // Integer division and % both truncate toward zero, so the parts of a negative span are
    // negative too: -90 minutes gives Hours -1 and Minutes -90 % 60 = -30.
    constexpr int Hours() const { return static_cast<int>(_ticks / KTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / KTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / KTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / KTicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return Total(KTicksPerDay); }
    constexpr double TotalHours() const { return Total(KTicksPerHour); }
    constexpr double TotalMinutes() const { return Total(KTicksPerMinute); }
    constexpr double TotalSeconds() const { return Total(KTicksPerSecond); }
    constexpr double TotalMilliseconds() const { return Total(KTicksPerMillisecond); }

    // MinValue has no positive counterpart in 64 bits.
    TimeSpan operator-() const;
    TimeSpan& operator+=(TimeSpan other);
    TimeSpan& operator-=(TimeSpan other);
    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return a += b; }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return a -= b; }

    friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    static TimeSpan FromUnits(double value, int64_t ticksPerUnit);
    // Both sides become double before dividing, so 90 minutes in hours is 1.5, not 1. Above 2^53
    // ticks, about 28.5 years, a double no longer holds each tick count exactly.
    constexpr double Total(int64_t ticksPerUnit) const {
        return static_cast<double>(_ticks) / static_cast<double>(ticksPerUnit);
    }

    int64_t _ticks = 0;
};

}  // namespace engine::time
