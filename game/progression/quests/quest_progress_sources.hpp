#pragma once
// What advances each kind of quest, as a stream of progress steps:
//   ConnectXElementsYTimes  +1 a merged chain of at least TargetParam elements
//   ConnectXElements        + the chain's length, every merged chain
//   ConnectElementsXTimes   +1 every merged chain
//   GetXCoins               + each rise of the coin balance (spending counts nothing)
//   CompleteUpgrade         +1 each raise of the minimum element level
//   SpinXTimes              +1 each spin start of the slot machine (a running one counts)
//   CompleteLevel           +1 each advance of the current level (a jump counts once)
//   UseAnyBooster           +1 each booster used
//   UseSpecificBooster      +1 each use of the booster TargetParam names
//   WinBooster / WinChest   +1 a booster / a chest won on the slot machine
//   OpenChest               +1 each chest opened, bought or won (every opened chest
//                           announces its reward)
//   BuyChest                +1 a chest bought with coins
//   WatchAd                 +1 each rewarded ad watched to its end
#include "engine/rx/message_broker.hpp"
#include "engine/rx/observable.hpp"
#include "game/frame/resources/i_resources_service.hpp"
#include "game/gameplay/core/i_slot_model.hpp"
#include "game/gameplay/core/i_upgrade_model.hpp"
#include "game/gameplay/level/game_model.hpp"
#include "game/progression/quests/quests_config.hpp"
#include "game/services/ads/i_ads_service.hpp"

namespace quests {

struct QuestSources {
    engine::rx::MessageBroker& broker;
    const resources::IResourcesService& resources;
    const upgrades::IUpgradeModel& upgrades;
    slots::ISlotModel& slotModel;
    const level::GameModel& gameModel;
    const ads::IAdsService& ads;
};

// Throws std::out_of_range for a type outside the enumeration.
engine::rx::Observable<int> ProgressSteps(const QuestSettings& settings, QuestSources sources);

}  // namespace quests
