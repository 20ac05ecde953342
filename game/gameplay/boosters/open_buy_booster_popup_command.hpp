#pragma once
#include "game/gameplay/core/booster_type.hpp"

namespace boosters {

// Asks for the buy popup of a booster; published by a booster button at stock 0.
struct OpenBuyBoosterPopupCommand {
    explicit OpenBuyBoosterPopupCommand(BoosterType type) : Type(type) {}

    BoosterType Type;
};

}  // namespace boosters
