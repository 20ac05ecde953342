#pragma once
// What the chain preview strip shows for a chain: one entry per level the merge
// passes through, from the chain's level to the result's.
#include <vector>

#include "game/gameplay/core/chain_connect_result.hpp"

namespace chain_feedback {

struct ChainPreviewEntry {
    int level = 0;
    bool arrowVisible = false;  // towards the next entry
    bool big = false;           // the last level of a tier
    int amount = 0;             // what the result is worth, on the last entry only

    friend bool operator==(const ChainPreviewEntry&, const ChainPreviewEntry&) = default;
};

// None for an empty chain, and none when the result lies below the chain's own level
// (a chain above a capped target level), so the strip never asks for a negative count.
std::vector<ChainPreviewEntry> ChainPreviewEntries(const selection::ChainConnectResult& result);

}  // namespace chain_feedback
