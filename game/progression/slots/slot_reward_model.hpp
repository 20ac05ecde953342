#pragma once
// Pays a spin's result: coins and spins through the display buffer (the counter
// holds them back until the reward reaches it), upgrade tokens, a booster, a
// wallpaper chest, or nothing; the amounts come from the content. Every message
// has the source Slots.
#include "game/frame/persistence/i_slots_persistence.hpp"
#include "game/frame/resources/i_resources_service.hpp"
#include "game/progression/slots/i_slot_prizes.hpp"
#include "game/progression/slots/i_slot_reward_model.hpp"
#include "game/progression/slots/i_slots_config.hpp"
#include "game/gameplay/core/i_upgrade_model.hpp"

namespace slots {

class SlotRewardModel final : public ISlotRewardModel {
public:
    SlotRewardModel(resources::IResourcesService& resourcesService, persistence::ISlotsPersistence& slotsPersistence,
                    upgrades::IUpgradeModel& upgradeModel, const ISlotsConfig& slotsConfig,
                    ISlotBoosterPrize& boosterPrize, ISlotChestPrize& chestPrize);

    // Throws std::out_of_range naming "result" for a value outside the enumeration.
    rewards::ItemReceivedEvent GiveRewards(SlotSpinResultType result) override;

private:
    resources::IResourcesService& _resourcesService;
    persistence::ISlotsPersistence& _slotsPersistence;
    upgrades::IUpgradeModel& _upgradeModel;
    const ISlotsConfig& _slotsConfig;
    ISlotBoosterPrize& _boosterPrize;
    ISlotChestPrize& _chestPrize;
};

}  // namespace slots
