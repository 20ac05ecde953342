#include "engine/platform/random.hpp"

#include <cmath>
#include <limits>

namespace engine::platform {

namespace {

std::uint64_t SystemSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

Random::Random(std::optional<std::uint64_t> seed) : _seed(seed ? *seed : SystemSeed()), _engine(_seed) {}

float Random::Range(float min, float max) {
    if (!(min < max)) return min;
    // 24 random bits fill a float's mantissa exactly.
    float unit = static_cast<float>(_engine() >> 40) * 0x1.0p-24f;
    float value = min + (max - min) * unit;
    // Rounding can reach max itself; the range is half-open.
    return value < max ? value : std::nextafter(max, min);
}

int Random::Range(int min, int max) {
    if (min >= max) return min;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Draws below the threshold would favour small results; they are drawn again.
    std::uint64_t threshold = (std::numeric_limits<std::uint64_t>::max() - span + 1) % span;
    std::uint64_t draw = _engine();
    while (draw < threshold) draw = _engine();
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

std::int32_t Random::Next31() { return static_cast<std::int32_t>(_engine() >> 33); }

double Random::NextDouble() { return static_cast<double>(_engine() >> 11) * 0x1.0p-53; }

}  // namespace engine::platform
