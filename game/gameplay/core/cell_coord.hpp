#pragma once

namespace board {

// A board cell: x the column from 0 at the left, y the row from 0 at the bottom.
// Rows 5 and up lie above the board, where new elements start their fall.
struct CellCoord {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(CellCoord, CellCoord) = default;
};

}  // namespace board
