// The whole-game player's choice of chain: a wrong verdict would be reported as a
// fault of the game.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/app/game_player.hpp"

namespace app_tests {
namespace {

// Rows from the top (y = 4) down, as a player reads the board.
BoardLevels FromRows(const std::vector<std::vector<int>>& rows) {
    BoardLevels board(5, std::vector<int>(5, 0));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) board[x][y] = rows[4 - y][x];
    return board;
}

bool Neighbours(BoardCell a, BoardCell b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1 && !(a == b); }

TEST(BestChain, IsAPathOfNeighboursOfOneLevel) {
    const auto board = FromRows({{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 1, 3, 1, 1}, {3, 2, 1, 2, 3}});
    const auto chain = BestChain(board, 3);
    ASSERT_EQ(chain.size(), 5u) << "the V through the bottom row";
    for (const auto cell : chain) EXPECT_EQ(board[cell.x][cell.y], 1);
    for (size_t i = 1; i < chain.size(); ++i) EXPECT_TRUE(Neighbours(chain[i - 1], chain[i])) << i;
}

TEST(BestChain, PrefersMoreGoalElementsToALongerChain) {
    // Four level-3 elements make two level-4 goals; eight level-1 elements make one.
    const auto board = FromRows({{1, 1, 1, 1, 2}, {1, 1, 1, 1, 2}, {3, 3, 2, 5, 6}, {3, 3, 5, 6, 5}, {2, 5, 6, 2, 6}});
    const auto chain = BestChain(board, 4);
    ASSERT_EQ(chain.size(), 4u);
    for (const auto cell : chain) EXPECT_EQ(board[cell.x][cell.y], 3);
}

TEST(BestChain, FindsNoneWhereNoTwoNeighboursShareALevel) {
    std::vector<std::vector<int>> rows(5, std::vector<int>(5));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) rows[y][x] = 1 + x % 2 + 2 * (y % 2);
    EXPECT_TRUE(BestChain(FromRows(rows), 9).empty());
}

}  // namespace
}  // namespace app_tests
