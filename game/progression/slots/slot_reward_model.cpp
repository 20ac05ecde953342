#include "game/progression/slots/slot_reward_model.hpp"

#include <stdexcept>
#include <string>

namespace slots {

using rewards::ItemReceivedEvent;
using rewards::ItemSource;
using R = SlotSpinResultType;

SlotRewardModel::SlotRewardModel(resources::IResourcesService& resourcesService,
                                 persistence::ISlotsPersistence& slotsPersistence,
                                 upgrades::IUpgradeModel& upgradeModel, const ISlotsConfig& slotsConfig,
                                 ISlotBoosterPrize& boosterPrize, ISlotChestPrize& chestPrize)
    : _resourcesService(resourcesService),
      _slotsPersistence(slotsPersistence),
      _upgradeModel(upgradeModel),
      _slotsConfig(slotsConfig),
      _boosterPrize(boosterPrize),
      _chestPrize(chestPrize) {}

uint32_t SlotRewardModel::CoinsOf(SlotSpinResultType result) {
    switch (result) {
        case R::CoinSmallOne: return 1;
        case R::CoinSmallTwo: return 3;
        case R::CoinSmallThree: return 50;
        case R::CoinBigOne: return 5;
        case R::CoinBigTwo: return 15;
        case R::CoinBigThree: return 150;
        default: return 0;
    }
}

ItemReceivedEvent SlotRewardModel::GiveRewards(SlotSpinResultType result) {
    switch (result) {
        case R::CoinSmallOne:
        case R::CoinSmallTwo:
        case R::CoinSmallThree:
        case R::CoinBigOne:
        case R::CoinBigTwo:
        case R::CoinBigThree: {
            const uint32_t coins = CoinsOf(result);
            _resourcesService.AddCoins(coins, true);
            return ItemReceivedEvent::Coin(ItemSource::Slots, coins);
        }
        case R::Booster: {
            const bool duringTutorialSpins = _slotsPersistence.UsedSpins().Value() <= _slotsConfig.TutorialSpins().size();
            const auto booster = _boosterPrize.GiveBooster(duringTutorialSpins);
            return booster ? ItemReceivedEvent::Booster(ItemSource::Slots, *booster, 1)
                           : ItemReceivedEvent::Nothing(ItemSource::Slots);
        }
        case R::Upgrade:
            _upgradeModel.AddProgress(static_cast<int>(KUpgradeReward));
            return ItemReceivedEvent::Upgrade(ItemSource::Slots, KUpgradeReward);
        case R::Chest:
            return _chestPrize.OpenChest() ? ItemReceivedEvent::Chest(ItemSource::Slots, 1)
                                           : ItemReceivedEvent::Nothing(ItemSource::Slots);
        case R::Spin:
            _slotsPersistence.AddSpins(KSpinReward, true);
            return ItemReceivedEvent::Spins(ItemSource::Slots, KSpinReward);
        case R::Nothing: return ItemReceivedEvent::Nothing(ItemSource::Slots);
    }
    throw std::out_of_range("result is out of range: " + std::to_string(static_cast<int>(result)));
}

}  // namespace slots
