/*
 * Checks the sequence shuffle and the matrix helpers. A shuffle returns a new sequence and leaves
 * its input alone, with an order that depends on the state of the random source passed in. The
 * matrix helpers treat the first index as the column and the second as the row, the reverse of the
 * usual reading, and the replacing ones write into the matrix they are given.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "game/frame/utility/matrix.hpp"
#include "game/frame/utility/shuffle.hpp"

namespace {

TEST(ShuffleTest, SameSeedSameOrderAndEveryItemKept) {
    std::vector<int> items(20);
    std::iota(items.begin(), items.end(), 0);
    engine::platform::Random first(7);
    engine::platform::Random second(7);
    const auto a = utility::Shuffle(items, first);
    const auto b = utility::Shuffle(items, second);
    EXPECT_EQ(a, b);
    // Holds for this seed; a shuffle may in principle return the input order.
    EXPECT_NE(a, items);
    auto sorted = a;
    std::ranges::sort(sorted);
    EXPECT_EQ(sorted, items);
    EXPECT_NE(utility::Shuffle(items, first), a);  // the next call draws new keys
}

TEST(ShuffleTest, EmptyAndSingleItemSequences) {
    engine::platform::Random random(1);
    EXPECT_TRUE(utility::Shuffle(std::vector<int>{}, random).empty());
    EXPECT_EQ(utility::Shuffle(std::vector<int>{5}, random), std::vector<int>{5});
}

// m[i][j] with i of size 2 and j of size 3.
using Matrix = std::array<std::array<int, 3>, 2>;
// Column 1 is the whole inner array {10, 11, 12}, while row 2 takes element 2 of both inner
// arrays, {2, 12}.
const Matrix KMatrix{{{0, 1, 2}, {10, 11, 12}}};

TEST(MatrixTest, ColumnsRowsAndFlatten) {
    EXPECT_EQ(utility::GetColumn(KMatrix, 1), (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(utility::GetRow(KMatrix, 2), (std::vector<int>{2, 12}));
    EXPECT_EQ(utility::Flatten(KMatrix), (std::vector<int>{0, 1, 2, 10, 11, 12}));
    EXPECT_THROW(utility::GetColumn(KMatrix, 2), std::out_of_range);
    EXPECT_THROW(utility::GetRow(KMatrix, 3), std::out_of_range);
}

TEST(MatrixTest, ReplaceWritesInPlaceAndReturnsTheSameMatrix) {
    Matrix m = KMatrix;
    EXPECT_EQ(&utility::ReplaceColumn(m, 0, std::vector<int>{7, 8, 9}), &m);
    EXPECT_EQ(&utility::ReplaceRow(m, 1, std::vector<int>{5, 6}), &m);
    // Column 0 first becomes 7, 8, 9; row 1 then overwrites its 8 with 5 and the 11 of column 1
    // with 6.
    EXPECT_EQ(m, (Matrix{{{7, 5, 9}, {10, 6, 12}}}));
    // A row of this matrix needs two values, one per column.
    EXPECT_THROW(utility::ReplaceRow(m, 0, std::vector<int>{1}), std::out_of_range);
}

}  // namespace
