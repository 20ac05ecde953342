#pragma once
// Weighted outcomes laid end to end from 0 in the order they were added, each
// owning [start, start + probability); one uniform draw in [0, 1) picks the range
// that holds it. Callers normalise their weights to sum to 1. A total above 1 (by
// more than the rounding of a normalisation in single precision) is logged ("Max
// Value is higher then 1: {0}") and the outcomes beyond 1 are never drawn; a draw that falls in no range (a total below 1, or rounding at the top)
// takes the last outcome with a positive weight. A generator is never without such
// an outcome: the constructor refuses a list that has none.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/platform/log.hpp"
#include "engine/platform/random.hpp"
#include "game/frame/utility/float_range.hpp"
#include "game/frame/utility/i_random_generator.hpp"

namespace utility {

// `Source` is any uniform source with NextDouble() in [0, 1): the game's Random, or a
// scripted one in tests.
template <class T, class Source = engine::platform::Random>
class RandomGenerator final : public IRandomGenerator<T> {
public:
    // How far weights normalised in single precision may sum above 1.
    static constexpr double KRoundingTolerance = 1e-6;

    using Outcomes = std::vector<std::pair<T, double>>;

    // `random` is not owned and must outlive the generator. Throws
    // std::invalid_argument when no outcome has a positive probability.
    RandomGenerator(Source& random, const Outcomes& outcomes) : _random(random) {
        for (const auto& [item, probability] : outcomes) AddOutcome(item, probability);
        if (_lastPositive < 0) throw std::invalid_argument("RandomGenerator needs an outcome with a positive probability");
    }
    RandomGenerator(const RandomGenerator&) = delete;
    RandomGenerator& operator=(const RandomGenerator&) = delete;

    // Throws std::invalid_argument for an item added before or a probability that is
    // negative or not finite.
    void AddOutcome(T item, double probability) override {
        if (!std::isfinite(probability) || probability < 0) {
            throw std::invalid_argument("An outcome's probability must be finite and not negative");
        }
        for (const auto& [added, range] : _probabilityValues) {
            if (added == item) throw std::invalid_argument("An outcome may be added once");
        }
        const double start = _probabilityValues.empty() ? 0 : _probabilityValues.back().second.MaxValue;
        _probabilityValues.emplace_back(std::move(item), FloatRange(start, start + probability));
        if (probability > 0) _lastPositive = static_cast<int>(_probabilityValues.size()) - 1;
    }

    T GetRandom() override {
        const double top = _probabilityValues.back().second.MaxValue;
        if (top > 1 + KRoundingTolerance) engine::platform::Log::Error(fmt::format("Max Value is higher then 1: {}", top));
        const double draw = _random.NextDouble();
        for (const auto& [item, range] : _probabilityValues) {
            if (range.Contains(draw)) return item;
        }
        return _probabilityValues[static_cast<size_t>(_lastPositive)].first;
    }

private:
    Source& _random;
    std::vector<std::pair<T, FloatRange>> _probabilityValues;
    int _lastPositive = -1;
};

}  // namespace utility
