/*
 * Expands a chain result into the list of levels the strip draws, marking the last one with the
 * amount.
 */
#include "game/gameplay/chain_feedback/chain_preview_entries.hpp"

#include "game/gameplay/config/elements_config.hpp"

namespace chain_feedback {

std::vector<ChainPreviewEntry> ChainPreviewEntries(const selection::ChainConnectResult& result) {
    std::vector<ChainPreviewEntry> entries;
    if (result.NumberOfInitialElements <= 0) return entries;
    // Levels 3 to 5 give 3 entries. Widening to long long first keeps the subtraction from
    // overflowing int.
    const long long count = static_cast<long long>(result.FinalValue) - result.InitialLevel + 1;
    for (long long i = 0; i < count; ++i) {
        const int level = result.InitialLevel + static_cast<int>(i);
        const bool last = i == count - 1;
        entries.push_back({level, !last, configs::ElementsConfig::IsFinalElementInTier(level),
                           last ? result.NumberOfFinalElements : 0});
    }
    return entries;
}

}  // namespace chain_feedback
