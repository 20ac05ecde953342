#pragma once
// Dates, times and the device clock, in one include.
//
// - TimeSpan: a signed length in 100-ns ticks (From…/Total…, components, checked
//   arithmetic).
// - DateTime: ticks from 0001-01-01T00:00:00 to 9999-12-31T23:59:59.9999999 and a kind
//   (UTC, local, unspecified). Equal and ordered by ticks alone. Arithmetic past the
//   range throws std::out_of_range; ToUniversalTime/ToLocalTime clamp instead.
// - DateTimeOffset: a clock time plus its offset from UTC, equal and ordered by instant.
// - FormatRoundTrip/ParseRoundTrip: the save file's ISO 8601 text, exact both ways.
// - IDeviceClock: UtcNow, LocalNow, LocalOffset. SystemClock is the real one;
//   FakeClock stands still, jumps anywhere and changes zone, for tests.
// The local offset is always passed in (or asked of the clock), never read behind
// the caller's back, so the same value converts the same way in every test.
#include "engine/time/date_time.hpp"
#include "engine/time/date_time_offset.hpp"
#include "engine/time/fake_clock.hpp"
#include "engine/time/i_device_clock.hpp"
#include "engine/time/round_trip_text.hpp"
#include "engine/time/system_clock.hpp"
#include "engine/time/time_span.hpp"
