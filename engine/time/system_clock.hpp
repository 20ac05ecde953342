#pragma once
#include "engine/time/i_device_clock.hpp"

namespace engine::time {

// The real clock: UTC from the system clock, the local offset from the C library's
// zone rules for the current moment, re-read on every call so daylight saving and a
// changed zone show at once.
class SystemClock final : public IDeviceClock {
public:
    SystemClock() = default;
    SystemClock(const SystemClock&) = delete;
    SystemClock& operator=(const SystemClock&) = delete;

    DateTime UtcNow() const override;
    DateTime LocalNow() const override;
    TimeSpan LocalOffset() const override;
};

}  // namespace engine::time
