/*
 * Sends both constructor arguments through the setters, so a new clock and a changed one obey the
 * same checks, and a rejected value throws before the stored one is touched.
 */
#include "engine/time/fake_clock.hpp"

#include <stdexcept>

#include "engine/time/date_time_offset.hpp"

namespace engine::time {

FakeClock::FakeClock(DateTime utcNow, TimeSpan localOffset) {
    SetUtcNow(utcNow);
    SetLocalOffset(localOffset);
}

void FakeClock::SetUtcNow(DateTime utcNow) {
    if (utcNow.Kind() == DateTimeKind::Local) throw std::invalid_argument("the fake clock is set in UTC");
    _utcNow = DateTime(utcNow.Ticks(), DateTimeKind::Utc);
}

void FakeClock::SetLocalOffset(TimeSpan offset) {
    if (!DateTimeOffset::IsValidOffset(offset)) throw std::invalid_argument("offset must be whole minutes within 14 hours");
    _localOffset = offset;
}

}  // namespace engine::time
