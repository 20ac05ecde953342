/*
 * Checks a clock time and its offset before they can form a value, so that UtcTicks lies in the
 * range UtcDateTime needs.
 */
#include "engine/time/date_time_offset.hpp"

#include <stdexcept>

namespace engine::time {

DateTimeOffset::DateTimeOffset(DateTime clockTime, TimeSpan offset)
    : _clockTicks(clockTime.Ticks()), _offset(offset) {
    if (!IsValidOffset(offset)) throw std::invalid_argument("offset must be whole minutes within 14 hours");
    if (clockTime.Kind() == DateTimeKind::Utc && offset != TimeSpan::Zero())
        throw std::invalid_argument("a UTC time needs a zero offset");
    // With the offset already held to 14 hours, this subtraction cannot overflow.
    const int64_t utcTicks = UtcTicks();
    if (utcTicks < 0 || utcTicks > DateTime::KMaxTicks) throw std::out_of_range("UTC instant out of range");
}

bool DateTimeOffset::IsValidOffset(TimeSpan offset) {
    return offset.Ticks() % TimeSpan::KTicksPerMinute == 0 && offset >= -KMaxOffset && offset <= KMaxOffset;
}

}  // namespace engine::time
