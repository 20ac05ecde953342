#pragma once
// The ISO 8601 round-trip text of dates: "yyyy-MM-ddTHH:mm:ss", then "." and up to
// seven fraction digits when the fraction is not zero (trailing zeros dropped), then
// the zone: "Z" for UTC, "+hh:mm"/"-hh:mm" for local values (at the given local
// offset) and for date-times with offset, nothing for unspecified values.
//
// Parsing is strict: anything but exactly that shape, or a date or time that does
// not exist, gives no value. A date-time read back keeps its kind: "Z" gives UTC,
// no zone gives unspecified, and an offset gives local time at `localOffset` (the
// instant moved from the written offset to the device's), clamped to the range.
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/date_time.hpp"
#include "engine/time/date_time_offset.hpp"
#include "engine/time/time_span.hpp"

namespace engine::time {

std::string FormatRoundTrip(DateTime value, TimeSpan localOffset);
std::string FormatRoundTrip(DateTimeOffset value);

std::optional<DateTime> ParseRoundTrip(std::string_view text, TimeSpan localOffset);
// Text without a zone is taken at `localOffset`; "Z" means offset zero.
std::optional<DateTimeOffset> ParseRoundTripOffset(std::string_view text, TimeSpan localOffset);

}  // namespace engine::time
