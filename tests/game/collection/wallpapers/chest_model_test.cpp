/*
 * Opens and buys chests over the shared catalogue and checks the rewards, the price and the
 * messages sent. OpenChest draws the wallpapers and a secondary reward and reports them through
 * ChestOpened; BuyChest adds the payment, the tutorial step and the received-item message around
 * that. The fixture records opened chests, received items and shop requests in separate lists, so
 * a test can tell which of them an action caused. Random draws are seeded, so each run repeats the
 * same rewards.
 */
#include "game/collection/wallpapers/chest_model.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "engine/platform/random.hpp"
#include "game/frame/resources/resources_service.hpp"
#include "game/gameplay/core/open_shop_command.hpp"
#include "tests/game/collection/wallpapers/catalogue_fixture.hpp"

namespace wallpapers {
namespace {

using boosters::BoosterType;
using rewards::ItemType;
using tutorial::TutorialProgressType;

// Keeps a running amount for each booster type. The map creates an entry at zero on first use, and
// its references stay valid as further types are added, so a returned property can be held.
// Removing does nothing, as these tests only gain boosters.
class CountingBoosters final : public boosters::IBoostersPersistence {
public:
    const engine::rx::IReadOnlyReactiveProperty<int>& GetBoosterAmount(BoosterType type) override {
        return _amounts[type];
    }
    void AddBooster(BoosterType type, int amount) override {
        _amounts[type].SetValue(_amounts[type].Value() + amount);
    }
    void RemoveBooster(BoosterType) override {}

private:
    std::map<BoosterType, engine::rx::ReactiveProperty<int>> _amounts;
};

struct ChestFixture : testing::CatalogueFixture {
    // The catalogue starts before the chest is built, since the chest takes the slots, tutorial
    // and pool it creates. Both subscriptions are in place before a test can open anything. Pass
    // another seed to get other draws.
    explicit ChestFixture(uint64_t seed = 3) : random(seed) {
        StartCatalogue();
        resources.emplace(savegame.Resources, disposer, scheduler);
        chest.emplace(ChestModel::Services{*slots, *tutorial, boosters, *resources, *pool, broker, savegameService,
                                           random});
        disposer.Add(chest->ChestOpened().Subscribe(
            [this](const std::vector<ChestRewardData>& rewards) { opened.push_back(rewards); }));
        disposer.Add(broker.Receive<shop::OpenShopCommand>().Subscribe(
            [this](const shop::OpenShopCommand& command) { shopRequests.push_back(command); }));
    }

    engine::platform::Random random;
    CountingBoosters boosters;
    std::optional<resources::ResourcesService> resources;
    std::optional<ChestModel> chest;
    std::vector<std::vector<ChestRewardData>> opened;
    std::vector<shop::OpenShopCommand> shopRequests;
};

TEST(ChestModelTest, DrawsTheUnlockedWallpapersNewThenAgainAsDuplicates) {
    ChestFixture fixture;
    fixture.highestUnlockedLevel.SetValue(3);  // (1, 0) and (1, 1)
    fixture.chest->OpenChest();
    fixture.chest->OpenChest();
    ASSERT_EQ(fixture.opened.size(), 2U);
    // Two wallpapers are open and each chest draws both, so the first chest finds them new and the
    // second finds them owned, which makes two duplicates. The draw order is random, hence the
    // sort before comparing; the secondary reward comes last.
    for (size_t chest = 0; chest < 2; ++chest) {
        const auto& rewards = fixture.opened[chest];
        ASSERT_EQ(rewards.size(), 3U);
        std::vector<int> levels;
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(rewards[i].RewardType, ItemType::Wallpaper);
            EXPECT_EQ(rewards[i].WallpaperData.Chapter, 1);
            EXPECT_EQ(rewards[i].IsNew, chest == 0);
            levels.push_back(rewards[i].WallpaperData.LevelIndex);
        }
        std::ranges::sort(levels);
        EXPECT_EQ(levels, (std::vector<int>{0, 1}));
        EXPECT_NE(rewards[2].RewardType, ItemType::Wallpaper);
    }
    EXPECT_EQ(fixture.model->DuplicateWallpapers().Value(), 2);
    EXPECT_TRUE(fixture.received.empty());  // opening alone announces nothing
}

TEST(ChestModelTest, FewCandidatesGiveFewerWallpapersButAlwaysTheSecondaryReward) {
    // Level 1 opens no wallpaper, which leaves the secondary reward alone; level 2 opens one,
    // which makes two rewards. For these two values the size therefore equals the level.
    for (const int highestUnlocked : {1, 2}) {
        ChestFixture fixture;
        fixture.highestUnlockedLevel.SetValue(highestUnlocked);
        fixture.chest->OpenChest();
        const auto& rewards = fixture.opened.at(0);
        ASSERT_EQ(rewards.size(), static_cast<size_t>(highestUnlocked)) << highestUnlocked;
        EXPECT_NE(rewards.back().RewardType, ItemType::Wallpaper);
    }
}

TEST(ChestModelTest, TheSecondaryRewardIsSpinsOrAnUnlockedBoosterAndSpinsWhenNoneIs) {
    for (const bool boosterUnlocked : {false, true}) {
        int boosterRewards = 0;
        // Sixteen seeds stand in for chance. With the swap booster unlocked both kinds of reward
        // must turn up among them; with it locked, each seed must give spins.
        for (uint64_t seed = 1; seed <= 16; ++seed) {
            ChestFixture fixture(seed);
            if (boosterUnlocked) fixture.tutorial->SwapBoosterTutorial().SetValue(TutorialProgressType::Finished);
            const uint32_t spinsBefore = fixture.slots->Spins().Value();
            fixture.chest->OpenChest();
            // The secondary reward is the last entry however many wallpapers came before it. It is
            // granted on opening: either one booster or the spins, not both.
            const auto& reward = fixture.opened.at(0).back();
            if (reward.RewardType == ItemType::Booster) {
                ++boosterRewards;
                EXPECT_EQ(reward.BoosterType, BoosterType::Swap);
                EXPECT_EQ(fixture.boosters.GetBoosterAmount(BoosterType::Swap).Value(), 1);
                EXPECT_EQ(fixture.slots->Spins().Value(), spinsBefore);
            } else {
                ASSERT_EQ(reward.RewardType, ItemType::Spin);
                EXPECT_EQ(reward.Amount, ChestModel::KSpinsAmountReward);
                EXPECT_EQ(fixture.slots->Spins().Value(), spinsBefore + ChestModel::KSpinsAmountReward);
            }
        }
        if (boosterUnlocked) {
            EXPECT_GT(boosterRewards, 0);
            EXPECT_LT(boosterRewards, 16);
        } else {
            EXPECT_EQ(boosterRewards, 0);
        }
    }
}

TEST(ChestModelTest, TheTutorialChestIsFreeTheNextCostsCoinsAndShortCoinsOpenTheShop) {
    ChestFixture fixture;
    fixture.highestUnlockedLevel.SetValue(5);
    fixture.tutorial->WallpapersTutorial().SetValue(TutorialProgressType::InProgress);
    EXPECT_EQ(fixture.chest->Price(), 0U);
    // Buying the free chest also finishes the tutorial, and that brings the normal price back.
    // Unlike opening alone, buying announces a received item.
    fixture.chest->BuyChest();
    EXPECT_EQ(fixture.opened.size(), 1U);
    EXPECT_EQ(fixture.tutorial->WallpapersTutorial().Value(), TutorialProgressType::Finished);
    ASSERT_EQ(fixture.received.size(), 1U);
    EXPECT_EQ(fixture.received[0].Type, ItemType::Chest);
    EXPECT_EQ(fixture.received[0].Source, rewards::ItemSource::PurchaseWithCoins);
    EXPECT_EQ(fixture.chest->Price(), ChestModel::KPrice);

    // One coin short of the price: no second chest opens, and the shop is asked for coins instead.
    // The single coin added next makes the balance exactly the price, which is enough and leaves
    // 0.
    fixture.resources->AddCoins(ChestModel::KPrice - 1, false);
    fixture.chest->BuyChest();
    EXPECT_EQ(fixture.opened.size(), 1U);
    ASSERT_EQ(fixture.shopRequests.size(), 1U);
    EXPECT_EQ(fixture.shopRequests[0].CategoryType, ItemType::Coin);

    fixture.resources->AddCoins(1, false);
    fixture.chest->BuyChest();
    EXPECT_EQ(fixture.opened.size(), 2U);
    EXPECT_EQ(fixture.resources->Coins().Value(), 0U);
}

}  // namespace
}  // namespace wallpapers
