#include "game/progression/slots/slot_reward_model.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/frame/resources/resources_service.hpp"
#include "tests/game/progression/slots/slots_fixture.hpp"
#include "tests/support/counting_chest_prize.hpp"

namespace slots::testing {
namespace {

using R = SlotSpinResultType;
using rewards::ItemSource;
using rewards::ItemType;

class RecordingBoosterPrize final : public ISlotBoosterPrize {
public:
    std::optional<boosters::BoosterType> GiveBooster(bool duringTutorialSpins) override {
        asked.push_back(duringTutorialSpins);
        return duringTutorialSpins ? boosters::BoosterType::Evolve : given;
    }
    std::optional<boosters::BoosterType> given = boosters::BoosterType::Swap;
    std::vector<bool> asked;
};

class SlotRewardModelTest : public ::testing::Test, protected SlotsFixture {
protected:
    SlotRewardModelTest() : SlotsFixture(SlotsJson(R"("Booster", "Booster")")) {
        Start();
        rewardModel.emplace(resources, *persistence, upgrades, config, boosterPrize, chestPrize);
    }

    uint32_t Spins() const { return persistence->Spins().Value(); }
    uint32_t ShownSpins() { return persistence->BufferedSpins().Value(); }

    resources::ResourcesService resources{savegame.Resources, disposer, scheduler};
    RecordingBoosterPrize boosterPrize;
    test_support::CountingChestPrize chestPrize;
    std::optional<SlotRewardModel> rewardModel;
};

TEST_F(SlotRewardModelTest, EachResultPaysItsRewardAndReturnsTheMessageThatAnnouncesIt) {
    const struct {
        R result;
        ItemType type;
        uint32_t amount;
        uint32_t coins;
        uint32_t spins;
        int upgradeTokens;
    } cases[] = {
        {R::CoinSmallOne, ItemType::Coin, 1, 1, 0, 0},     {R::CoinSmallTwo, ItemType::Coin, 3, 3, 0, 0},
        {R::CoinSmallThree, ItemType::Coin, 50, 50, 0, 0}, {R::CoinBigOne, ItemType::Coin, 5, 5, 0, 0},
        {R::CoinBigTwo, ItemType::Coin, 15, 15, 0, 0},     {R::CoinBigThree, ItemType::Coin, 150, 150, 0, 0},
        {R::Upgrade, ItemType::Upgrade, 50, 0, 0, 50},     {R::Spin, ItemType::Spin, 10, 0, 10, 0},
        {R::Chest, ItemType::Chest, 1, 0, 0, 0},           {R::Nothing, ItemType::Nothing, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const uint32_t coinsBefore = resources.Coins().Value();
        const uint32_t spinsBefore = Spins();
        const int tokensBefore = upgrades.addedProgress;
        const auto event = rewardModel->GiveRewards(c.result);
        EXPECT_EQ(event.Type, c.type) << static_cast<int>(c.result);
        EXPECT_EQ(event.Source, ItemSource::Slots);
        EXPECT_EQ(event.Amount, c.amount) << static_cast<int>(c.result);
        EXPECT_EQ(resources.Coins().Value() - coinsBefore, c.coins) << static_cast<int>(c.result);
        EXPECT_EQ(Spins() - spinsBefore, c.spins) << static_cast<int>(c.result);
        EXPECT_EQ(upgrades.addedProgress - tokensBefore, c.upgradeTokens) << static_cast<int>(c.result);
    }
    scheduler.RunUpdate();
    EXPECT_EQ(resources.BufferedCoins().Value(), 0u) << "coins wait in the display buffer for the flight";
    EXPECT_EQ(ShownSpins(), 10u) << "spins wait in the display buffer for the popup";
    EXPECT_EQ(chestPrize.opened, 1);
}

TEST_F(SlotRewardModelTest, ABoosterIsEvolveDuringTheTutorialSpinsThenRandomAndNothingWithoutOne) {
    tutorial->SlotsTutorial().SetValue(tutorial::TutorialProgressType::InProgress);
    model->Spin();
    auto event = rewardModel->GiveRewards(R::Booster);
    EXPECT_EQ(event.Type, ItemType::Booster);
    EXPECT_EQ(event.BoosterType, boosters::BoosterType::Evolve);
    model->Spin();
    model->Spin();
    event = rewardModel->GiveRewards(R::Booster);
    EXPECT_EQ(event.BoosterType, boosters::BoosterType::Swap);
    EXPECT_EQ(event.Amount, 1u);
    EXPECT_EQ(boosterPrize.asked, (std::vector{true, false}));

    boosterPrize.given = std::nullopt;
    EXPECT_EQ(rewardModel->GiveRewards(R::Booster).Type, ItemType::Nothing);
    chestPrize.available = false;
    EXPECT_EQ(rewardModel->GiveRewards(R::Chest).Type, ItemType::Nothing);
}

TEST_F(SlotRewardModelTest, AResultOutsideTheEnumerationIsRefused) {
    EXPECT_THROW(rewardModel->GiveRewards(static_cast<R>(11)), std::out_of_range);
}

}  // namespace
}  // namespace slots::testing
