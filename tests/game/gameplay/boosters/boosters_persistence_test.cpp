/*
 * Checks that booster stocks and the saved inventory records stay in step. Each test fills the
 * records, builds the persistence over them, changes amounts through it and then compares the
 * stocks or the records with what is expected. The inventory is shared between the fixture and the
 * object under test, so a stock's write can be read straight from the vector. Fill the records
 * before building the object, because loading works on what it finds there.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/platform/log_capture.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/gameplay/boosters/boosters_persistence.hpp"

namespace {

using boosters::BoostersPersistence;
using boosters::BoosterType;
using engine::platform::LogCapture;
using engine::platform::LogLevel;
using engine::platform::LogLine;
using savegame::BoosterSavegame;

constexpr int Organize = static_cast<int>(BoosterType::Organize);
constexpr int Evolve = static_cast<int>(BoosterType::Evolve);
constexpr int Swap = static_cast<int>(BoosterType::Swap);
constexpr int Combine = static_cast<int>(BoosterType::Combine);

class BoostersPersistenceTest : public ::testing::Test {
protected:
    // This body runs before the fields are destroyed, so the persistence and the inventory still
    // exist while the disposer does its work.
    ~BoostersPersistenceTest() override { disposer.Dispose(); }

    // A second call in one test would destroy the first object and leave the earlier reference
    // dangling.
    BoostersPersistence& Make() {
        persistence = std::make_unique<BoostersPersistence>(inventory, disposer);
        return *persistence;
    }

    savegame::InventorySavegame inventory;
    lifetime::Disposer disposer;
    std::unique_ptr<BoostersPersistence> persistence;
};

TEST_F(BoostersPersistenceTest, StocksWriteTheirOwnRecordsAlsoAfterNewRecordsAreAppended) {
    inventory.Boosters = {{Evolve, 2}};
    auto& stocks = Make();
    // Each new type appends a record; the first stock's writer must still find its own.
    EXPECT_EQ(stocks.GetBoosterAmount(BoosterType::Swap).Value(), 0);
    EXPECT_EQ(stocks.GetBoosterAmount(BoosterType::Organize).Value(), 0);
    EXPECT_EQ(stocks.GetBoosterAmount(BoosterType::Combine).Value(), 0);
    // Evolve goes 2 + 3 - 1 = 4 in the first record, while the appended records keep the order in
    // which their types were first asked for.
    stocks.AddBooster(BoosterType::Evolve, 3);
    stocks.RemoveBooster(BoosterType::Evolve);
    stocks.AddBooster(BoosterType::Combine, 1);

    const std::vector<BoosterSavegame> expected{{Evolve, 4}, {Swap, 0}, {Organize, 0}, {Combine, 1}};
    EXPECT_EQ(inventory.Boosters, expected);
    EXPECT_EQ(stocks.GetBoosterAmount(BoosterType::Evolve).Value(), 4);
}

TEST_F(BoostersPersistenceTest, LoadingMendsNegativeAmountsAndMergesRepeatedRecords) {
    // The negative Evolve record counts as 0 instead of being subtracted: 2 + 3 + 0 = 5, not 4. A
    // merged type keeps the place of its first record.
    inventory.Boosters = {{Swap, -4}, {Evolve, 2}, {Evolve, 3}, {Combine, 1}, {Evolve, -1}};
    auto& stocks = Make();
    EXPECT_EQ(stocks.GetBoosterAmount(BoosterType::Swap).Value(), 0);
    EXPECT_EQ(stocks.GetBoosterAmount(BoosterType::Evolve).Value(), 5);

    // The one record left per type is the one its stock writes.
    stocks.RemoveBooster(BoosterType::Evolve);
    const std::vector<BoosterSavegame> expected{{Swap, 0}, {Evolve, 4}, {Combine, 1}};
    EXPECT_EQ(inventory.Boosters, expected);
}

TEST_F(BoostersPersistenceTest, RefusedChangesAreLoggedAndChangeNothing) {
    inventory.Boosters = {{Swap, 1}};
    auto& stocks = Make();
    LogCapture log;
    stocks.RemoveBooster(BoosterType::Swap);
    // The removal above took the only Swap, so this one is refused: four calls leave three log
    // lines.
    stocks.RemoveBooster(BoosterType::Swap);
    stocks.AddBooster(BoosterType::Swap, -2);
    stocks.RemoveBooster(BoosterType::Organize);

    EXPECT_EQ(stocks.GetBoosterAmount(BoosterType::Swap).Value(), 0);
    EXPECT_EQ(stocks.GetBoosterAmount(BoosterType::Organize).Value(), 0);
    const std::vector<LogLine> expected{
        {LogLevel::Error, "Cannot remove boosters of type: Swap"},
        {LogLevel::Error, "Cannot add a negative amount of boosters of type: Swap"},
        {LogLevel::Error, "Cannot remove boosters of type: Organize"}};
    EXPECT_EQ(log.Lines(), expected);
}

TEST_F(BoostersPersistenceTest, AStockStopsAtTheLargestCountInsteadOfWrapping) {
    constexpr int KMax = std::numeric_limits<int>::max();
    // Merging these would give KMax + 4, which an int cannot hold, so the sum has to stop at KMax.
    inventory.Boosters = {{Combine, KMax - 1}, {Combine, 5}};
    auto& stocks = Make();
    EXPECT_EQ(stocks.GetBoosterAmount(BoosterType::Combine).Value(), KMax);
    stocks.AddBooster(BoosterType::Combine, KMax);
    EXPECT_EQ(inventory.Boosters.at(0).Amount, KMax);
}

}  // namespace
