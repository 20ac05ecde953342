/*
 * Checks how the coin count is spent, granted and shown. Make puts a balance into the record and
 * builds the service on it; each change then has to appear in both the service's value and the
 * record. The displayed count is separate: it catches up when the loop steps, and leaves out
 * buffered grants until they are released.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/loop/frame_loop.hpp"
#include "engine/platform/log_capture.hpp"
#include "game/frame/resources/resources_service.hpp"

using engine::platform::LogCapture;
using engine::platform::LogLevel;
using engine::platform::LogLine;
using resources::ResourcesService;

namespace {

constexpr uint32_t KMax = std::numeric_limits<uint32_t>::max();

class ResourcesServiceTest : public ::testing::Test {
protected:
    // The record is filled before the service is built on it. Calling this again destroys the
    // previous service first.
    ResourcesService& Make(uint32_t coins) {
        record.Coins = coins;
        service.emplace(record, disposer, loop.Scheduler());
        return *service;
    }

    engine::loop::FrameLoop loop{{.fixedStep = true, .paced = false}};
    lifetime::Disposer disposer;
    savegame::ResourcesSavegame record;
    std::optional<ResourcesService> service;
};

// A refused spend changes nothing and logs one error. Spending exactly the balance is allowed and
// adds no second line.
TEST_F(ResourcesServiceTest, SpendsDownToZeroAndRefusesWhatIsShort) {
    auto& coins = Make(100);
    LogCapture log;
    coins.SubtractCoins(101);
    EXPECT_EQ(coins.Coins().Value(), 100u);
    EXPECT_EQ(record.Coins, 100u);
    EXPECT_EQ(log.Lines(), (std::vector<LogLine>{{LogLevel::Error, "Not enough coins"}}));

    EXPECT_TRUE(coins.EnoughCoins(100));
    EXPECT_FALSE(coins.EnoughCoins(101));
    coins.SubtractCoins(100);
    EXPECT_EQ(coins.Coins().Value(), 0u);
    EXPECT_EQ(record.Coins, 0u);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(ResourcesServiceTest, GrantsStopAtTheLargestCountInsteadOfWrapping) {
    struct Case {
        uint32_t start;
        uint32_t grant;
        uint32_t expected;
    };
    // The second case fits exactly. In 32-bit arithmetic the third would wrap to 0 and the fourth
    // to KMax - 1.
    for (const Case& c : {Case{0, 5, 5}, Case{KMax - 10, 10, KMax}, Case{KMax - 10, 11, KMax}, Case{KMax, KMax, KMax}}) {
        auto& coins = Make(c.start);
        coins.AddCoins(c.grant, false);
        EXPECT_EQ(coins.Coins().Value(), c.expected) << c.start << " + " << c.grant;
        EXPECT_EQ(record.Coins, c.expected);
    }
}

// The 7 is delivered on subscribing. Adding 0 notifies nobody, then 7 + 3 gives 10 and 10 - 4
// gives 6.
TEST_F(ResourcesServiceTest, EveryChangeReachesTheRecordAndObserversSeeOnlyChanges) {
    auto& coins = Make(7);
    std::vector<uint32_t> seen;
    disposer.Add(coins.Coins().Subscribe([&](uint32_t value) { seen.push_back(value); }));
    coins.AddCoins(0, false);
    coins.AddCoins(3, false);
    EXPECT_EQ(record.Coins, 10u);
    coins.SubtractCoins(4);
    EXPECT_EQ(record.Coins, 6u);
    EXPECT_EQ(seen, (std::vector<uint32_t>{7, 10, 6}));
}

TEST_F(ResourcesServiceTest, BufferedGrantShowsOnlyWhenReleased) {
    auto& coins = Make(100);
    loop.Step();
    EXPECT_EQ(coins.BufferedCoins().Value(), 100u);

    coins.AddCoins(50, true);
    EXPECT_EQ(coins.Coins().Value(), 150u);
    loop.Step();
    EXPECT_EQ(coins.BufferedCoins().Value(), 100u);

    coins.BufferedCoins().Debuffer(50);
    loop.Step();
    EXPECT_EQ(coins.BufferedCoins().Value(), 150u);
}

// Only 5 of the 50 coins fit, so only 5 may be held back. Releasing 50 afterwards is more than is
// held and still ends at KMax.
TEST_F(ResourcesServiceTest, SaturatedBufferedGrantHoldsBackOnlyWhatWasAdded) {
    auto& coins = Make(KMax - 5);
    coins.AddCoins(50, true);
    loop.Step();
    // Holding back all 50 would show less than the player had before the grant.
    EXPECT_EQ(coins.BufferedCoins().Value(), KMax - 5);
    coins.BufferedCoins().Debuffer(50);
    loop.Step();
    EXPECT_EQ(coins.BufferedCoins().Value(), KMax);
}

// Disposing stops the display at 1, while the grant still reaches the record, which goes to 2.
TEST_F(ResourcesServiceTest, DisplayStopsFollowingWhenTheContextEnds) {
    auto& coins = Make(1);
    loop.Step();
    disposer.Dispose();
    coins.AddCoins(1, false);
    loop.Step();
    EXPECT_EQ(coins.BufferedCoins().Value(), 1u);
    EXPECT_EQ(record.Coins, 2u);
}

}  // namespace
