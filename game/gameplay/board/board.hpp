#pragma once

namespace board {

struct Board {
    // Width and height of the board in cells.
    static constexpr int Size = 5;
};

}  // namespace board
