#pragma once
#include "game/gameplay/core/item_received_event.hpp"
#include "game/gameplay/core/slot_types.hpp"

namespace slots {

class ISlotRewardModel {
public:
    virtual ~ISlotRewardModel() = default;
    // Pays the result at once and returns, unpublished, the message that announces it.
    virtual rewards::ItemReceivedEvent GiveRewards(SlotSpinResultType result) = 0;
};

}  // namespace slots
