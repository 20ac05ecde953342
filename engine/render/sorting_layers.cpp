/*
 * Turns a layer name into its position by linear search; the constructor guarantees the "Default"
 * entry that Index falls back on.
 */
#include "engine/render/sorting_layers.hpp"

#include <algorithm>

namespace engine::render {

SortingLayers::SortingLayers(std::vector<std::string> backToFront) : _names(std::move(backToFront)) {
    // Given Back and Front, the list becomes Default, Back, Front, so "Front" is 2 and an unknown
    // name 0.
    if (std::ranges::find(_names, "Default") == _names.end()) _names.insert(_names.begin(), "Default");
}

int SortingLayers::Index(std::string_view name) const {
    auto found = std::ranges::find(_names, name);
    if (found == _names.end()) found = std::ranges::find(_names, "Default");
    return static_cast<int>(found - _names.begin());
}

}  // namespace engine::render
