#include <gtest/gtest.h>

#include "game/gameplay/core/chain_connect_result.hpp"

namespace {

using selection::ChainConnectResult;

struct MergeCase {
    int n;
    int level;
    int target;
    bool cap;
    int finalLevel;
    int amount;
};

TEST(ChainConnectResultTest, MergeRule) {
    const MergeCase cases[] = {
        {0, 0, 5, true, 0, 0},    // the empty chain
        {1, 4, 9, true, 4, 0},    // a lone element keeps its level and counts nothing
        {1, 7, 3, true, 7, 0},    // no cut for a lone element
        {2, 4, 9, true, 5, 1},
        {3, 1, 9, true, 2, 1},
        {4, 1, 9, true, 3, 1},
        {7, 1, 5, true, 3, 1},
        {8, 1, 5, true, 4, 1},
        {15, 1, 9, true, 4, 1},
        {16, 1, 9, true, 5, 1},
        {25, 1, 9, true, 5, 1},
        {25, 2, 4, true, 4, 6},   // cut by two levels: 25 / 4
        {16, 1, 3, true, 3, 4},
        {16, 1, 3, false, 5, 1},  // cap off
        {25, 1, 3, false, 5, 1},
        {6, 2, 3, true, 3, 3},
        {5, 3, 3, true, 3, 0},    // already at the target: no gain, counts 0
        {3, 6, 4, true, 4, 0},    // above the target: cut below the chain's level, counts 0
        {3, 6, 4, false, 7, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "n=" << c.n << " L=" << c.level << " T=" << c.target << " cap=" << c.cap);
        const ChainConnectResult result(c.level, c.n, c.cap, c.target);
        EXPECT_EQ(result.InitialLevel, c.level);
        EXPECT_EQ(result.NumberOfInitialElements, c.n);
        EXPECT_EQ(result.FinalValue, c.finalLevel);
        EXPECT_EQ(result.NumberOfFinalElements, c.amount);
        EXPECT_EQ(result.TargetAmount, c.amount);
    }
}

TEST(ChainConnectResultTest, GainIsTheWholePartOfLog2ForEveryBoardLength) {
    for (int n = 2; n <= 25; ++n) {
        int expected = 0;
        while ((2 << expected) <= n) ++expected;
        EXPECT_EQ(ChainConnectResult::CalculateCombinedValue(10, n, false, 0), 10 + expected) << n;
    }
}

}  // namespace

TEST(ChainConnectResultTest, LevelsFarBeyondTheLadderMergeWithoutOverflow) {
    constexpr int KMax = 2'147'483'647;
    const MergeCase cases[] = {
        {2, 16'777'217, 3, false, 16'777'218, 1},  // beyond a float's whole numbers, still exact
        {25, 100'000'000, 3, false, 100'000'004, 1},
        {2, KMax - 1, 3, false, KMax, 1},
        {2, KMax, 3, false, KMax, 0},  // stops at the end of the range
        {2, KMax, 3, true, 3, 0},
        {2, -2'147'483'647 - 1, 3, true, -2'147'483'647, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "n=" << c.n << " L=" << c.level << " T=" << c.target << " cap=" << c.cap);
        const ChainConnectResult result(c.level, c.n, c.cap, c.target);
        EXPECT_EQ(result.FinalValue, c.finalLevel);
        EXPECT_EQ(result.NumberOfFinalElements, c.amount);
    }
}
