#pragma once
// A small deterministic random source for the art kit (SplitMix64): the same seed
// gives the same pictures on every machine and compiler, which the standard
// distributions do not promise.
#include <cstdint>
#include <string_view>

namespace engine::assets {

class SeededRandom final {
public:
    explicit SeededRandom(uint64_t seed) : _state(seed) {}
    // A seed from a text (FNV-1a), so every asset id has pictures of its own.
    static uint64_t SeedOf(std::string_view text) {
        uint64_t hash = 1469598103934665603ull;
        for (char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 1099511628211ull;
        return hash;
    }

    uint64_t Next() {
        uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24); }
    float Range(float low, float high) { return low + (high - low) * Unit(); }

private:
    uint64_t _state;
};

}  // namespace engine::assets
