/*
 * Computes reel offsets and counter texts from the arguments alone, with no state kept.
 */
#include "game/progression/slots/reel_math.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace slots {

namespace {

constexpr uint32_t KShownSpins = 10;

}  // namespace

float SlotElementOffset(float position, int index, int count) {
    if (count <= 0) return 0;
    const float n = static_cast<float>(count);
    // Floor also wraps negative positions: -1 of 6 becomes 5, and for index 0 the distance 5 is
    // longer than 1 the other way, so the result is -1, one spacing above the anchor.
    const float p = std::clamp(position - std::floor(position / n) * n, 0.0f, n);
    const float d = p - static_cast<float>(index);
    const float b = std::abs(d);
    const float sign = d >= 0 ? 1.0f : -1.0f;
    return b > n - b ? -sign * (n - b) : sign * b;
}

std::string SpinTimeText(engine::time::TimeSpan remaining) {
    const int64_t seconds = std::max<int64_t>(remaining.Ticks() / engine::time::TimeSpan::KTicksPerSecond, 0);
    return fmt::format("1 spin in {:02}:{:02}", seconds / 60, seconds % 60);
}

SpinsDisplay SpinsDisplayFor(uint32_t spins) {
    const uint32_t shown = std::min(spins, KShownSpins);
    // 13 spins give a full bar, "10/10" and "+3"; at 10 the extra text is empty.
    return {static_cast<float>(shown) / KShownSpins, fmt::format("{}/{}", shown, KShownSpins),
            spins > KShownSpins ? fmt::format("+{}", spins - KShownSpins) : std::string()};
}

}  // namespace slots
