#pragma once
#include "game/gameplay/boosters/booster_settings.hpp"

namespace boosters {

// The booster catalogue: one row per booster.
class IBoosterConfig {
public:
    virtual ~IBoosterConfig() = default;
    // Throws std::out_of_range for a type without a row.
    virtual const BoosterSettings& GetBoosterSettings(BoosterType boosterType) const = 0;
};

}  // namespace boosters
