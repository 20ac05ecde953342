/*
 * Opens wallpaper chests, paid or free. BuyChest checks the coins, takes the price and calls
 * OpenChest, which draws and grants the rewards, announces them as one list, ends a running
 * tutorial and saves. The tutorial's state sets the price, so payment has to come before opening.
 */
#include "game/collection/wallpapers/chest_model.hpp"

#include <algorithm>

#include "game/frame/utility/shuffle.hpp"
#include "game/gameplay/core/item_received_event.hpp"
#include "game/gameplay/core/open_shop_command.hpp"

namespace wallpapers {

namespace {

constexpr size_t KWallpapersPerChest = 2;
constexpr boosters::BoosterType KBoosterTypes[] = {boosters::BoosterType::Organize, boosters::BoosterType::Evolve,
                                                   boosters::BoosterType::Swap, boosters::BoosterType::Combine};

}  // namespace

using tutorial::TutorialProgressType;

// Read afresh on each call, so the price changes from 0 to 900 as soon as OpenChest finishes the
// tutorial.
uint32_t ChestModel::Price() const {
    return _services.tutorial.WallpapersTutorial().Value() == TutorialProgressType::InProgress ? 0 : KPrice;
}

void ChestModel::OpenChest() {
    std::vector<IWallpaperModel*> candidates;
    for (auto* model : _services.wallpapers.AllModels()) {
        // Owned wallpapers stay in the draw and can repeat; locked ones and the welcome wallpaper
        // never enter it.
        if (model->State().Value() != WallpaperState::Locked && !model->IsWelcomeWallpaper()) {
            candidates.push_back(model);
        }
    }
    auto drawn = utility::Shuffle(candidates, _services.random);
    // Drawing from the front of a shuffled list gives no repeats within a chest. Five candidates
    // leave 2, one leaves 1, and none leaves a chest with just the secondary reward.
    drawn.resize(std::min(drawn.size(), KWallpapersPerChest));

    std::vector<ChestRewardData> rewards;
    // IsNew compares the amount from before this chest, so the list is filled before AddWallpaper
    // runs.
    for (auto* model : drawn) rewards.push_back(ChestRewardData::Wallpaper(model->Data(), model->Amount() == 0));
    for (auto* model : drawn) model->AddWallpaper();
    rewards.push_back(GrantSecondaryReward());

    // Subscribers are told before the tutorial is finished, so during the first chest they still
    // see it in progress.
    _chestOpened.OnNext(rewards);
    auto& wallpapersTutorial = _services.tutorial.WallpapersTutorial();
    if (wallpapersTutorial.Value() == TutorialProgressType::InProgress) {
        wallpapersTutorial.SetValue(TutorialProgressType::Finished);
    }
    // Saving comes last so that one save covers the wallpapers, the secondary reward and the
    // tutorial's end.
    _services.savegameService.Save(false);
}

// Picks spins or a booster by shuffling the two kinds, grants the pick at once and returns its
// description for the reward list.
ChestRewardData ChestModel::GrantSecondaryReward() {
    const auto secondary =
        utility::Shuffle(std::vector{rewards::ItemType::Spin, rewards::ItemType::Booster}, _services.random).front();
    if (secondary == rewards::ItemType::Booster) {
        std::vector<boosters::BoosterType> unlocked;
        for (const auto type : KBoosterTypes) {
            if (_services.tutorial.IsBoosterUnlocked(type)) unlocked.push_back(type);
        }
        // With no booster unlocked yet the chest pays spins instead.
        if (!unlocked.empty()) {
            const auto type = utility::Shuffle(unlocked, _services.random).front();
            _services.boosters.AddBooster(type, 1);
            return ChestRewardData::Booster(type, 1);
        }
    }
    _services.slots.AddSpins(KSpinsAmountReward, false);
    return ChestRewardData::Spins(KSpinsAmountReward);
}

void ChestModel::BuyChest() {
    if (!CanBuy()) {
        _services.messageBroker.Publish(shop::OpenShopCommand{rewards::ItemType::Coin});
        return;
    }
    // Must precede OpenChest: in the tutorial this takes 0, but once the chest has ended the
    // tutorial Price would return 900.
    _services.resources.SubtractCoins(Price());
    OpenChest();
    _services.messageBroker.Publish(rewards::ItemReceivedEvent::Chest(rewards::ItemSource::PurchaseWithCoins, 1));
}

}  // namespace wallpapers
