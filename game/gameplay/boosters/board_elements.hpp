#pragma once
#include <vector>

#include "game/gameplay/board/board_model.hpp"

namespace boosters {

// An element that stays on the board: a merged element waiting for the next settle
// pass counts as an empty cell.
inline bool Occupies(const elements::ElementModelPtr& element) { return element && !element->Cleared(); }

// The board's elements column by column (x from 0), each column from the bottom
// row up; empty cells are skipped.
inline std::vector<elements::ElementModelPtr> BoardElements(const board::BoardModel& board) {
    std::vector<elements::ElementModelPtr> found;
    for (const auto& column : board.Elements())
        for (const auto& element : column)
            if (Occupies(element)) found.push_back(element);
    return found;
}

}  // namespace boosters
