#pragma once
// Where a symbol stands on its reel and what the screen's counters say, as plain
// numbers and texts the screen shows.
#include <cstdint>
#include <string>

#include "engine/time/time_span.hpp"

namespace slots {

// The symbol at `index` of `count` active symbols, with the column's strip at
// `position`: its offset below the column's anchor, in symbol spacings, taking the
// shorter way around the strip (the direct way at a tie). The symbol at the stop
// index sits on the anchor; rising positions move every symbol down.
float SlotElementOffset(float position, int index, int count);

// "1 spin in mm:ss" with the whole minutes left, so a full hour reads 60:00.
std::string SpinTimeText(engine::time::TimeSpan remaining);

// The spins counter: "{n}/10" up to ten, and the spins above ten as "+{n}".
struct SpinsDisplay {
    float progress;
    std::string amount;
    std::string extra;
};
SpinsDisplay SpinsDisplayFor(uint32_t spins);

}  // namespace slots
