/*
 * Tests the slot machine's saved state: spin counters, column positions and the timer start, each
 * backed by a field of a savegame record. Values are read from the record at construction, and
 * later changes go straight back into it. Spending checks the balance first, and granting stops at
 * the largest count. The buffered spin count, meant for display, lags behind the real one and
 * needs a frame step to catch up.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/loop/frame_loop.hpp"
#include "engine/platform/log_capture.hpp"
#include "game/frame/persistence/slots_persistence.hpp"

using engine::platform::LogCapture;
using engine::platform::LogLevel;
using engine::platform::LogLine;
using persistence::SlotsPersistence;

namespace {

class SlotsPersistenceTest : public ::testing::Test {
protected:
    // Unpaced with a fixed step, so frames pass when a test calls Step and do not wait for real
    // time.
    engine::loop::FrameLoop loop{{.fixedStep = true, .paced = false}};
    lifetime::Disposer disposer;
    savegame::SlotsSavegame record;
};

TEST_F(SlotsPersistenceTest, StartsFromTheRecord) {
    record.Spins = 4;
    record.UsedSpins = 9;
    record.OfflineSpins = -3;
    SlotsPersistence slots(record, disposer, loop.Scheduler());
    EXPECT_EQ(slots.Spins().Value(), 4u);
    EXPECT_EQ(slots.UsedSpins().Value(), 9u);
    EXPECT_EQ(slots.OfflineSpins().Value(), -3);
}

TEST_F(SlotsPersistenceTest, SubtractRefusesWhatIsShort) {
    struct Case {
        uint32_t spins;
        uint32_t spend;
        uint32_t expected;
        bool refused;
    };
    // Short by one, exactly enough, and nothing from nothing. Unsigned 2 - 3 would wrap to
    // 4294967295, so the refusal must come before the subtraction.
    for (const Case& c : {Case{2, 3, 2, true}, Case{3, 3, 0, false}, Case{0, 0, 0, false}}) {
        // Set before construction, because that is when the spins are read.
        record.Spins = c.spins;
        SlotsPersistence slots(record, disposer, loop.Scheduler());
        // A new capture for each case, so an error logged by one is not counted in the next.
        LogCapture log;
        EXPECT_EQ(slots.EnoughSpins(c.spend), !c.refused);
        slots.SubtractSpins(c.spend);
        EXPECT_EQ(slots.Spins().Value(), c.expected);
        EXPECT_EQ(record.Spins, c.expected);
        const std::vector<LogLine> expectedLog =
            c.refused ? std::vector<LogLine>{{LogLevel::Error, "Not enough spins"}} : std::vector<LogLine>{};
        EXPECT_EQ(log.Lines(), expectedLog) << c.spins << " - " << c.spend;
    }
}

TEST_F(SlotsPersistenceTest, GrantsSaturateAndBufferedGrantsShowWhenReleased) {
    record.Spins = 10;
    SlotsPersistence slots(record, disposer, loop.Scheduler());
    // With true, the 5 spins count and are saved at once but are held back from the buffered
    // value: 15 - 5 = 10.
    slots.AddSpins(5, true);
    EXPECT_EQ(slots.Spins().Value(), 15u);
    EXPECT_EQ(record.Spins, 15u);
    loop.Step();
    EXPECT_EQ(slots.BufferedSpins().Value(), 10u);
    // Releases the 5 held spins; the buffered value shows them after the next Step.
    slots.BufferedSpins().Debuffer(5);
    loop.Step();
    EXPECT_EQ(slots.BufferedSpins().Value(), 15u);

    // The balance is 15, so plain unsigned addition would wrap round to 14; the grant has to stop
    // at the maximum.
    slots.AddSpins(std::numeric_limits<uint32_t>::max(), false);
    EXPECT_EQ(record.Spins, std::numeric_limits<uint32_t>::max());
}

TEST_F(SlotsPersistenceTest, EveryFieldWritesIntoTheRecord) {
    SlotsPersistence slots(record, disposer, loop.Scheduler());
    slots.UsedSpins().SetValue(3);
    slots.OfflineSpins().SetValue(-7);
    // Writing one element through the index must reach the record as well, not just replacing the
    // whole list.
    slots.SlotColumnPositions()[1] = 5;
    const auto start = engine::time::DateTime::MinValue(engine::time::DateTimeKind::Utc).AddSeconds(60);
    slots.SetSpinTimerStartTime(start);
    EXPECT_EQ(record.UsedSpins, 3u);
    EXPECT_EQ(record.OfflineSpins, -7);
    EXPECT_EQ(record.SlotColumnPositions, (std::vector<int>{0, 5, 0}));
    EXPECT_EQ(record.SpinTimerStartTime, start);

    // Four positions replace three, so the saved length follows the list it is given.
    slots.SetSlotColumnPositions({1, 2, 3, 4});
    EXPECT_EQ(record.SlotColumnPositions, (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
