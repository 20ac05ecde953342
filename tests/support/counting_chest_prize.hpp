#pragma once
// The slot machine's chest prize for worlds without the wallpaper chest: counts the
// chests opened and opens them while `available`.
#include "game/progression/slots/i_slot_prizes.hpp"

namespace test_support {

class CountingChestPrize final : public slots::ISlotChestPrize {
public:
    bool OpenChest() override {
        ++opened;
        return available;
    }

    bool available = true;
    int opened = 0;
};

}  // namespace test_support
