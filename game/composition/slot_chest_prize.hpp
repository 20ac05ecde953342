#pragma once
#include "game/collection/wallpapers/chest_model.hpp"
#include "game/progression/slots/i_slot_prizes.hpp"

namespace composition {

// The slot machine's chest prize: one wallpaper chest opened for free, which the
// chest popup shows once the reels stand still.
class SlotChestPrize final : public slots::ISlotChestPrize {
public:
    explicit SlotChestPrize(wallpapers::IChestModel& chestModel) : _chestModel(chestModel) {}

    bool OpenChest() override {
        _chestModel.OpenChest();
        return true;
    }

private:
    wallpapers::IChestModel& _chestModel;
};

}  // namespace composition
