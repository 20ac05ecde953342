#pragma once
#include "engine/time/date_time.hpp"
#include "engine/time/time_span.hpp"

namespace engine::time {

// The device's wall clock. Everything that counts real time across app runs (refill
// timers, cool-downs, daily limits) asks it, so tests can put it at any moment.
class IDeviceClock {
public:
    virtual ~IDeviceClock() = default;

    virtual DateTime UtcNow() const = 0;
    // The same moment on the device's local clock, of kind local.
    virtual DateTime LocalNow() const = 0;
    // The device's current offset from UTC, east positive.
    virtual TimeSpan LocalOffset() const = 0;
};

}  // namespace engine::time
