#pragma once
// The game's one source of randomness. The same seed gives the same draws on every
// platform and standard library: the engine is std::mt19937_64, whose output the
// C++ standard fixes, and the conversions to ranges are our own.
#include <cstdint>
#include <optional>
#include <random>

namespace engine::platform {

class Random final {
public:
    // Seeded from the system unless a seed is given (--seed).
    explicit Random(std::optional<std::uint64_t> seed = std::nullopt);
    Random(const Random&) = delete;
    Random& operator=(const Random&) = delete;

    // The seed in use, so that a run can be repeated.
    std::uint64_t Seed() const { return _seed; }

    // In [min, max); an empty or reversed range gives min.
    float Range(float min, float max);
    int Range(int min, int max);
    // In [0, 2^31).
    std::int32_t Next31();
    // In [0, 1).
    double NextDouble();

private:
    std::uint64_t _seed;
    std::mt19937_64 _engine;
};

}  // namespace engine::platform
