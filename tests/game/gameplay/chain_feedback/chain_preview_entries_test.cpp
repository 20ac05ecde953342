/*
 * Checks the list of preview entries worked out from a chain result, one table row per chain.
 * Elements merge in pairs, so the count halves with each level until one is left or the target
 * level is reached.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/gameplay/chain_feedback/chain_preview_entries.hpp"

namespace {

using chain_feedback::ChainPreviewEntries;
using chain_feedback::ChainPreviewEntry;
using selection::ChainConnectResult;

TEST(ChainPreviewEntriesTest, OneEntryPerLevelTheChainPassesThrough) {
    const struct {
        const char* name;
        ChainConnectResult chain;
        std::vector<ChainPreviewEntry> entries;
    } cases[] = {
        {"no chain", ChainConnectResult(), {}},
        {"one level-3 element", ChainConnectResult(3, 1, true, 9), {{3, false, false, 0}}},
        {"four level-3 elements, target 9",
         ChainConnectResult(3, 4, true, 9),
         {{3, true, false, 0}, {4, true, false, 0}, {5, false, true, 1}}},
        {"sixteen level-1 elements cut at target 3",
         ChainConnectResult(1, 16, true, 3),
         {{1, true, false, 0}, {2, true, false, 0}, {3, false, false, 4}}},
        {"eight level-8 elements, target 9",
         ChainConnectResult(8, 8, true, 9),
         {{8, true, false, 0}, {9, false, false, 4}}},
        {"a lone element above the target keeps its level", ChainConnectResult(6, 1, true, 3), {{6, false, false, 0}}},
        // Capped below its own level, the chain merges downwards: nothing to preview.
        {"two level-6 elements cut at target 3", ChainConnectResult(6, 2, true, 3), {}},
        {"a count below zero never reaches the strip", ChainConnectResult(20, 16, true, 2), {}},
    };
    // Sixteen level-1 elements give 8 of level 2 and 4 of level 3, where the target stops them;
    // the last entry carries that 4, while the levels passed through carry 0. A lone element
    // merges into nothing and also shows 0.
    for (const auto& c : cases) EXPECT_EQ(ChainPreviewEntries(c.chain), c.entries) << c.name;
}

}  // namespace
