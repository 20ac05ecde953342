/*
 * Turns a spin result into a payment and the message that describes it. A single switch picks the
 * service to pay through and builds the event from the same amount, so the two agree. Booster and
 * chest prizes can be refused, and the event then reports Nothing. The event is returned rather
 * than published, which leaves announcing it to the caller.
 */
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

ItemReceivedEvent SlotRewardModel::GiveRewards(SlotSpinResultType result) {
    switch (result) {
        case R::CoinSmallOne:
        case R::CoinSmallTwo:
        case R::CoinSmallThree:
        case R::CoinBigOne:
        case R::CoinBigTwo:
        case R::CoinBigThree: {
            const uint32_t coins = _slotsConfig.GetRewardAmount(result);
            _resourcesService.AddCoins(coins, true);
            return ItemReceivedEvent::Coin(ItemSource::Slots, coins);
        }
        case R::Booster: {
            // The equal case counts as tutorial: with three scripted spins, a used count of 3
            // gives true and 4 gives false.
            const bool duringTutorialSpins = _slotsPersistence.UsedSpins().Value() <= _slotsConfig.TutorialSpins().size();
            const auto booster = _boosterPrize.GiveBooster(duringTutorialSpins);
            return booster ? ItemReceivedEvent::Booster(ItemSource::Slots, *booster, 1)
                           : ItemReceivedEvent::Nothing(ItemSource::Slots);
        }
        case R::Upgrade: {
            const uint32_t tokens = _slotsConfig.GetRewardAmount(result);
            // The cast loses nothing for amounts from SlotsConfig, which reads them as int values
            // of at least 1.
            _upgradeModel.AddProgress(static_cast<int>(tokens));
            return ItemReceivedEvent::Upgrade(ItemSource::Slots, tokens);
        }
        case R::Chest:
            return _chestPrize.OpenChest() ? ItemReceivedEvent::Chest(ItemSource::Slots, 1)
                                           : ItemReceivedEvent::Nothing(ItemSource::Slots);
        case R::Spin: {
            const uint32_t spins = _slotsConfig.GetRewardAmount(result);
            _slotsPersistence.AddSpins(spins, true);
            return ItemReceivedEvent::Spins(ItemSource::Slots, spins);
        }
        case R::Nothing: return ItemReceivedEvent::Nothing(ItemSource::Slots);
    }
    // The switch has no default, so compilers can warn about an enumerator without a case; a
    // number cast from outside the enumeration ends up here.
    throw std::out_of_range("result is out of range: " + std::to_string(static_cast<int>(result)));
}

}  // namespace slots
