#pragma once
// A random reordering: every item gets a key, the next non-negative 31-bit number
// of the random source, and the items are sorted by key; items with equal keys keep
// their order. The result is a list, so it keeps its order once taken.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <utility>
#include <vector>

#include "engine/platform/random.hpp"

namespace utility {

template <std::ranges::input_range Range>
std::vector<std::ranges::range_value_t<Range>> Shuffle(const Range& items, engine::platform::Random& random) {
    using T = std::ranges::range_value_t<Range>;
    std::vector<std::pair<int32_t, T>> keyed;
    for (const auto& item : items) keyed.emplace_back(random.Next31(), item);
    std::ranges::stable_sort(keyed, {}, &std::pair<int32_t, T>::first);
    std::vector<T> shuffled;
    shuffled.reserve(keyed.size());
    for (auto& entry : keyed) shuffled.push_back(std::move(entry.second));
    return shuffled;
}

}  // namespace utility
