/*
 * Converts booster types to text and back through one name table that runs parallel to
 * `KBoosterTypes`.
 */
#include "game/gameplay/boosters/booster_names.hpp"

#include <string>

namespace boosters {

namespace {

// Entry i must name `KBoosterTypes[i]`, since both functions rely on that pairing.
constexpr std::array<std::string_view, KBoosterTypes.size()> KNames{"Organize", "Evolve", "Swap", "Combine"};

}  // namespace

std::string BoosterTypeName(BoosterType type) {
    // A negative value becomes a huge index, so it also fails the bounds check and is written as
    // its number.
    const auto index = static_cast<size_t>(type);
    if (index < KNames.size()) return std::string(KNames[index]);
    return std::to_string(static_cast<int>(type));
}

std::optional<BoosterType> ParseBoosterType(std::string_view name) {
    for (size_t i = 0; i < KNames.size(); ++i)
        if (KNames[i] == name) return KBoosterTypes[i];
    return std::nullopt;
}

}  // namespace boosters
