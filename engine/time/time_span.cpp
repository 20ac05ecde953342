/*
 * Keeps span arithmetic within 64-bit ticks: each operation here tests for overflow and throws
 * std::out_of_range rather than wrap.
 */
#include "engine/time/time_span.hpp"

#include <cmath>
#include <stdexcept>

namespace engine::time {

TimeSpan TimeSpan::FromUnits(double value, int64_t ticksPerUnit) {
    // 2^63 is exactly representable; every double below it converts without overflow.
    constexpr double KLimit = 9223372036854775808.0;
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // Written as a negated test so that NaN, which fails both comparisons, throws too.
    if (!(ticks >= -KLimit && ticks < KLimit)) throw std::out_of_range("time span out of range");
    return TimeSpan(static_cast<int64_t>(ticks));
}

TimeSpan TimeSpan::operator-() const {
    // The minimum, -2^63, has no positive counterpart in 64 bits.
    if (_ticks == std::numeric_limits<int64_t>::min()) throw std::out_of_range("time span out of range");
    return TimeSpan(-_ticks);
}

TimeSpan& TimeSpan::operator+=(TimeSpan other) {
    int64_t sum = 0;
    if (__builtin_add_overflow(_ticks, other._ticks, &sum)) throw std::out_of_range("time span out of range");
    // Reached only without overflow, so a throw leaves the span as it was.
    _ticks = sum;
    return *this;
}

TimeSpan& TimeSpan::operator-=(TimeSpan other) {
    int64_t difference = 0;
    if (__builtin_sub_overflow(_ticks, other._ticks, &difference)) throw std::out_of_range("time span out of range");
    _ticks = difference;
    return *this;
}

}  // namespace engine::time
