#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "game/gameplay/core/booster_type.hpp"

namespace boosters {

// Every booster, in the order of its number.
inline constexpr std::array<BoosterType, 4> KBoosterTypes{BoosterType::Organize, BoosterType::Evolve,
                                                          BoosterType::Swap, BoosterType::Combine};

// "Organize", "Evolve", "Swap", "Combine"; the number as text for any other value.
std::string BoosterTypeName(BoosterType type);
// The booster of a name BoosterTypeName gives; nothing for any other text.
std::optional<BoosterType> ParseBoosterType(std::string_view name);

}  // namespace boosters
