#pragma once
// A moment as a wall clock showed it, together with that clock's offset from UTC
// (east positive, whole minutes, at most 14 hours either way). Two values are equal
// and ordered by the UTC instant they name, whatever their offsets; the instant
// itself must lie within the date-time range.
#include <compare>
#include <cstdint>

#include "engine/time/date_time.hpp"
#include "engine/time/time_span.hpp"

namespace engine::time {

class DateTimeOffset final {
public:
    static constexpr TimeSpan KMaxOffset = TimeSpan(14 * TimeSpan::KTicksPerHour);

    constexpr DateTimeOffset() = default;
    // `clockTime` is read at `offset` whatever its kind, except that a UTC clock time
    // must come with a zero offset. Throws std::invalid_argument for a bad offset and
    // std::out_of_range when the UTC instant leaves the range.
    DateTimeOffset(DateTime clockTime, TimeSpan offset);

    static constexpr DateTimeOffset MinValue() { return DateTimeOffset(); }
    static DateTimeOffset MaxValue() { return DateTimeOffset(DateTime::MaxValue(), TimeSpan::Zero()); }
    static bool IsValidOffset(TimeSpan offset);

    // The clock time, of unspecified kind.
    DateTime ClockDateTime() const { return DateTime(_clockTicks); }
    TimeSpan Offset() const { return _offset; }
    int64_t UtcTicks() const { return _clockTicks - _offset.Ticks(); }
    DateTime UtcDateTime() const { return DateTime(UtcTicks(), DateTimeKind::Utc); }
    // The same instant on a clock at `localOffset`, clamped to the date-time range.
    DateTime LocalDateTime(TimeSpan localOffset) const { return UtcDateTime().ToLocalTime(localOffset); }

    friend bool operator==(DateTimeOffset a, DateTimeOffset b) { return a.UtcTicks() == b.UtcTicks(); }
    friend std::weak_ordering operator<=>(DateTimeOffset a, DateTimeOffset b) { return a.UtcTicks() <=> b.UtcTicks(); }

private:
    int64_t _clockTicks = 0;
    TimeSpan _offset;
};

}  // namespace engine::time
