#include "game/progression/slots/slot_model.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "game/progression/slots/slot_element_extensions.hpp"
#include "tests/game/progression/slots/slots_fixture.hpp"

namespace slots::testing {
namespace {

using E = SlotElementType;
using R = SlotSpinResultType;
using tutorial::TutorialProgressType;

std::vector<E> Active(const SlotModel& model) { return model.ActiveElements().Items(); }

std::string Weight(R result, double weight) {
    return R"({"type": ")" + std::string(NameOf(result)) + R"(", "probability": )" + std::to_string(weight) + "}";
}

// Every drawable result at weight 0 except the ones given.
std::string Weights(const std::map<R, double>& weights) {
    std::string rows;
    for (const auto result : DrawableResults()) {
        if (!rows.empty()) rows += ",";
        rows += Weight(result, weights.contains(result) ? weights.at(result) : 0);
    }
    return rows;
}

TEST(SlotModelTest, TheReelsCarryTheSymbolsOfUnlockedFeaturesAndReturningOnesGoLast) {
    SlotsFixture fixture;
    auto& model = fixture.Start();
    EXPECT_EQ(Active(model), (std::vector{E::CoinSmall, E::CoinBig, E::Spin})) << "a new game";
    EXPECT_EQ(model.GetElementIndex(E::Booster), -1);

    fixture.savegame.Slots.SlotColumnPositions = {0, 1, 2};
    fixture.tutorial->OrganizeBoosterTutorial().SetValue(TutorialProgressType::Finished);
    EXPECT_EQ(Active(model), (std::vector{E::CoinSmall, E::CoinBig, E::Spin, E::Booster}));
    EXPECT_EQ(model.GetElementIndex(E::Spin), 2) << "stops saved before point at the same symbols";

    fixture.upgrades.currentUpgradeUnlocked.SetValue(true);
    fixture.tutorial->WallpapersTutorial().SetValue(TutorialProgressType::Finished);
    fixture.upgrades.currentUpgradeUnlocked.SetValue(false);
    fixture.upgrades.currentUpgradeUnlocked.SetValue(true);
    EXPECT_EQ(Active(model), (std::vector{E::CoinSmall, E::CoinBig, E::Spin, E::Booster, E::Chest, E::Upgrade}));
}

TEST(SlotModelTest, AGameStartsWithTheScriptedSpinsThenDrawsAndEverySpinCostsOne) {
    SlotsFixture fixture(SlotsJson(R"("CoinBigThree", "Spin", "CoinSmallTwo")", Weights({{R::CoinSmallOne, 1}})));
    auto& model = fixture.Start();
    fixture.tutorial->SlotsTutorial().SetValue(TutorialProgressType::InProgress);

    std::vector<R> results;
    for (int i = 0; i < 5; ++i) results.push_back(model.Spin());
    EXPECT_EQ(results, (std::vector{R::CoinBigThree, R::Spin, R::CoinSmallTwo, R::CoinSmallOne, R::CoinSmallOne}));
    EXPECT_EQ(fixture.persistence->Spins().Value(), 5u);
    EXPECT_EQ(fixture.savegame.Slots.UsedSpins, 5u);
    EXPECT_EQ(fixture.tutorial->SlotsTutorial().Value(), TutorialProgressType::Finished) << "the first spin ends it";
}

TEST(SlotModelTest, AScriptedResultWhoseSymbolIsNotOnTheReelsYieldsNothing) {
    SlotsFixture fixture(SlotsJson(R"("Booster", "Upgrade", "Chest", "Upgrade")"));
    auto& model = fixture.Start();
    EXPECT_EQ(model.Spin(), R::Nothing) << "no booster before the Organize booster's tutorial is finished";
    EXPECT_EQ(model.Spin(), R::Nothing) << "no upgrade tokens before the upgrade is unlocked";
    EXPECT_EQ(model.Spin(), R::Nothing);
    fixture.upgrades.currentUpgradeUnlocked.SetValue(true);
    EXPECT_EQ(model.Spin(), R::Upgrade);
}

TEST(SlotModelTest, ASpinWithoutSpinsIsRefusedAndChangesNothing) {
    SlotsFixture fixture;
    fixture.savegame.Slots.Spins = 0;
    auto& model = fixture.Start();
    fixture.tutorial->SlotsTutorial().SetValue(TutorialProgressType::InProgress);
    EXPECT_FALSE(model.CanSpin().Value());
    EXPECT_THROW(model.Spin(), std::logic_error);
    EXPECT_EQ(fixture.savegame.Slots.UsedSpins, 0u);
    EXPECT_EQ(fixture.tutorial->SlotsTutorial().Value(), TutorialProgressType::InProgress);
}

// Draws on the game's seeded source land at the edges of their ranges: a result of
// weight 0 is never drawn, and a draw near 1 with the weight on the last result
// still lands on it.
TEST(SlotModelTest, TheDrawFollowsTheWeightsUpToTheirEdges) {
    const struct {
        std::map<R, double> weights;
        bool upgradeActive;
        int minimumLevel;
        std::set<R> drawable;
    } cases[] = {
        {{{R::CoinSmallOne, 1}}, false, 1, {R::CoinSmallOne}},
        {{{R::Spin, 1}}, false, 1, {R::Spin}},
        {{{R::CoinSmallOne, 0.5}, {R::Spin, 1e-6}}, false, 1, {R::CoinSmallOne, R::Spin}},
        {{{R::Spin, 1}, {R::Upgrade, 1000}}, true, 1, {R::Spin}},
        {{{R::Spin, 1}, {R::Upgrade, 1e6}}, true, 2, {R::Upgrade, R::Spin}},
        {{{R::Spin, 1}, {R::Booster, 1e6}}, false, 1, {R::Spin}},
    };
    for (const auto& c : cases) {
        SlotsFixture fixture(SlotsJson("", Weights(c.weights)));
        fixture.savegame.Slots.Spins = 400;
        fixture.upgrades.minimumElementLevel.SetValue(c.minimumLevel);
        fixture.upgrades.currentUpgradeUnlocked.SetValue(c.upgradeActive);
        auto& model = fixture.Start();
        std::set<R> drawn;
        for (int i = 0; i < 400; ++i) drawn.insert(model.Spin());
        EXPECT_TRUE(std::ranges::includes(c.drawable, drawn)) << "a result outside the weighted ones was drawn";
        if (c.drawable.size() == 1) {
            EXPECT_EQ(drawn, c.drawable);
        }
    }
}

TEST(SlotModelTest, WeightsAreRelative) {
    // Seven results on the reels of a new game, weights summing to 8.
    const std::map<R, double> weights{{R::CoinSmallOne, 1}, {R::CoinSmallTwo, 1}, {R::CoinSmallThree, 1},
                                      {R::CoinBigOne, 1},   {R::CoinBigTwo, 1},   {R::CoinBigThree, 1},
                                      {R::Spin, 2}};
    std::map<R, double> doubled;
    for (const auto& [result, weight] : weights) doubled[result] = 2 * weight;
    auto draw = [](const std::map<R, double>& table) {
        SlotsFixture fixture(SlotsJson("", Weights(table)));
        fixture.savegame.Slots.Spins = 4000;
        auto& model = fixture.Start();
        std::vector<R> results;
        for (int i = 0; i < 4000; ++i) results.push_back(model.Spin());
        return results;
    };
    const auto results = draw(weights);
    const double spinShare = static_cast<double>(std::ranges::count(results, R::Spin)) / results.size();
    EXPECT_NEAR(spinShare, 0.25, 0.03);
    EXPECT_EQ(draw(doubled), results) << "doubling every weight draws the same";
}

bool IsCoin(E type) { return type == E::CoinSmall || type == E::CoinBig; }

// The stops of every result as symbols, checked against the line it must show.
TEST(SlotModelTest, TheStopsShowTheLineOfEachResult) {
    struct Line {
        E coin;
        int coins;  // how many of `coin` stand on the line; the rest are no coins
    };
    const std::map<R, Line> coinLines{{R::CoinSmallOne, {E::CoinSmall, 1}}, {R::CoinSmallTwo, {E::CoinSmall, 2}},
                                      {R::CoinBigOne, {E::CoinBig, 1}},     {R::CoinBigTwo, {E::CoinBig, 2}}};
    for (const bool everythingUnlocked : {false, true}) {
        SlotsFixture fixture;
        auto& model = fixture.Start();
        if (everythingUnlocked) {
            fixture.tutorial->OrganizeBoosterTutorial().SetValue(TutorialProgressType::Finished);
            fixture.tutorial->WallpapersTutorial().SetValue(TutorialProgressType::Finished);
            fixture.upgrades.currentUpgradeUnlocked.SetValue(true);
        }
        for (int i = 0; i < KSlotSpinResultTypeCount; ++i) {
            const auto result = static_cast<R>(i);
            for (int attempt = 0; attempt < 20; ++attempt) {
                const auto stops = model.CreateSlotColumnPositions(result);
                ASSERT_EQ(stops.size(), 3u);
                EXPECT_EQ(fixture.savegame.Slots.SlotColumnPositions, stops) << "the stops are saved";
                std::vector<E> line;
                for (const int stop : stops) {
                    ASSERT_GE(stop, 0) << NameOf(result);
                    line.push_back(model.ActiveElements()[stop]);
                }
                const auto symbol = SymbolOf(result);
                const bool playable = symbol && model.GetElementIndex(*symbol) >= 0;
                if (coinLines.contains(result)) {
                    const auto& expected = coinLines.at(result);
                    EXPECT_EQ(std::ranges::count(line, expected.coin), expected.coins) << NameOf(result);
                    EXPECT_EQ(std::ranges::count_if(line, IsCoin), expected.coins) << NameOf(result);
                } else if (playable) {
                    EXPECT_EQ(line, std::vector<E>(3, *symbol)) << NameOf(result);
                } else {
                    // Nothing: three different symbols, a line no result pays.
                    EXPECT_EQ(std::set<E>(line.begin(), line.end()).size(), 3u) << NameOf(result);
                    EXPECT_EQ(std::ranges::count(line, E::CoinSmall), 1) << NameOf(result);
                    EXPECT_EQ(std::ranges::count(line, E::CoinBig), 1) << NameOf(result);
                }
            }
        }
    }
}

TEST(SlotModelTest, WithOnlySpinsBesideTheCoinsASmallCoinStopsBesideTwoSpins) {
    SlotsFixture fixture;
    auto& model = fixture.Start();
    std::set<std::vector<int>> lines;
    for (int i = 0; i < 50; ++i) lines.insert(model.CreateSlotColumnPositions(R::CoinSmallOne));
    EXPECT_EQ(lines, (std::set<std::vector<int>>{{0, 2, 2}, {2, 0, 2}, {2, 2, 0}}));
}

TEST(SlotModelTest, UnlocksAtTheStartOfItsLevelOnlyAndTheScreenStartsStillOnTheSavedStops) {
    SlotsFixture fixture;
    fixture.savegame.Slots.SlotColumnPositions = {2, 0, 1};
    auto& model = fixture.Start();
    fixture.currentLevel.SetValue(4);
    EXPECT_EQ(fixture.tutorial->SlotsTutorial().Value(), TutorialProgressType::Locked) << "a level change is no start";
    fixture.StartLevel(5);
    EXPECT_EQ(fixture.tutorial->SlotsTutorial().Value(), TutorialProgressType::Locked) << "only the exact level";
    fixture.StartLevel(4);
    EXPECT_EQ(fixture.tutorial->SlotsTutorial().Value(), TutorialProgressType::InProgress);

    model.IsSpinning().SetValue(true);
    model.IsInSlotScreen().SetValue(true);
    model.AutoSpinEnabled().SetValue(true);
    model.ColumnBlurred(SlotColumn::Middle).SetValue(true);
    model.ColumnPosition(SlotColumn::Left).SetValue(-3.5f);
    model.ResetScreenState();
    EXPECT_FALSE(model.IsSpinning().Value());
    EXPECT_FALSE(model.IsInSlotScreen().Value());
    EXPECT_FALSE(model.AutoSpinEnabled().Value());
    EXPECT_FALSE(model.ColumnBlurred(SlotColumn::Middle).Value());
    EXPECT_EQ(model.ColumnPosition(SlotColumn::Left).Value(), 2.0f);
    EXPECT_EQ(model.ColumnPosition(SlotColumn::Right).Value(), 1.0f);
}

TEST(SlotElementExtensionsTest, SymbolsYieldTheirResultsAndValuesOutsideAreRefused) {
    EXPECT_EQ(ToPossibleResults(E::CoinBig), (std::vector{R::CoinBigOne, R::CoinBigTwo, R::CoinBigThree}));
    EXPECT_EQ(ToPossibleResults(E::Chest), (std::vector{R::Chest}));
    for (const auto type : AllSlotElementTypes())
        for (const auto result : ToPossibleResults(type)) EXPECT_EQ(SymbolOf(result), type);
    EXPECT_EQ(SymbolOf(R::Nothing), std::nullopt);
    EXPECT_THROW(ToPossibleResults(static_cast<E>(6)), std::out_of_range);
    EXPECT_THROW(SymbolOf(static_cast<R>(11)), std::out_of_range);
}

}  // namespace
}  // namespace slots::testing
