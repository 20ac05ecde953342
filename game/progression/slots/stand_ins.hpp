#pragma once
// The slot machine's prizes of features still to come: without boosters and
// wallpaper chests their results pay nothing. Neither symbol is on the reels
// before its feature's tutorial is finished, so neither result is drawn today.
#include "game/progression/slots/i_slot_prizes.hpp"

namespace slots {

class NoBoosterPrize final : public ISlotBoosterPrize {
public:
    std::optional<boosters::BoosterType> GiveBooster(bool) override { return std::nullopt; }
};

class NoChestPrize final : public ISlotChestPrize {
public:
    bool OpenChest() override { return false; }
};

}  // namespace slots
