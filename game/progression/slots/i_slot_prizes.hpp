#pragma once
// What the slot machine pays into features of their own: a booster and a
// wallpaper chest. Each says what it gave, so a prize that cannot be given is paid
// as nothing.
#include <optional>

#include "game/gameplay/core/booster_type.hpp"

namespace slots {

class ISlotBoosterPrize {
public:
    virtual ~ISlotBoosterPrize() = default;
    // Adds one booster: Evolve during the tutorial spins, else a random unlocked one.
    // Returns the booster given, none when there is none to give.
    virtual std::optional<boosters::BoosterType> GiveBooster(bool duringTutorialSpins) = 0;
};

class ISlotChestPrize {
public:
    virtual ~ISlotChestPrize() = default;
    // Opens one wallpaper chest; false when there is none to open.
    virtual bool OpenChest() = 0;
};

}  // namespace slots
