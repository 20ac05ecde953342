#pragma once
#include "game/gameplay/board/board.hpp"
#include "game/gameplay/config/elements_config.hpp"
#include "game/gameplay/core/chain_connect_result.hpp"

namespace composition {

// The highest element level a save file may hold: what one uncapped merge of a
// whole board of the highest configured level makes (15 configured levels give 19).
// A played board stays within it: with the cap on, as shipped, no merge passes its
// level's target, and refills reach two levels above the minimum, which upgrades
// raise one configured level at a time.
inline int MaxSavedElementLevel(const configs::ElementsConfig& elements) {
    constexpr int KWholeBoard = board::Board::Size * board::Board::Size;
    return selection::ChainConnectResult::CalculateCombinedValue(elements.ElementsCount(), KWholeBoard, false, 0);
}

}  // namespace composition
