#pragma once
#include "engine/time/i_device_clock.hpp"

namespace engine::time {

// A device clock that stands still until told otherwise: tests set it to any moment,
// move it on or back, and change the zone (the UTC moment stays, the local one moves).
class FakeClock final : public IDeviceClock {
public:
    // Throws std::invalid_argument for a local moment or a bad offset (see SetLocalOffset).
    explicit FakeClock(DateTime utcNow, TimeSpan localOffset = TimeSpan::Zero());
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    DateTime UtcNow() const override { return _utcNow; }
    DateTime LocalNow() const override { return _utcNow.ToLocalTime(_localOffset); }
    TimeSpan LocalOffset() const override { return _localOffset; }

    // An unspecified moment is taken as UTC.
    void SetUtcNow(DateTime utcNow);
    // Negative spans jump backwards; throws std::out_of_range past the date-time range.
    void Advance(TimeSpan span) { _utcNow = _utcNow.Add(span); }
    // Whole minutes within 14 hours of UTC, as real zones are.
    void SetLocalOffset(TimeSpan offset);

private:
    DateTime _utcNow;
    TimeSpan _localOffset;
};

}  // namespace engine::time
