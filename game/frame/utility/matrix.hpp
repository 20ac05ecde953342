#pragma once
// Rows and columns of a two-dimensional array m[i][j] (first index i of size A,
// second index j of size B), such as the board's element grid. A column is
// m[columnIndex][*] (B items), a row is m[*][rowIndex] (A items). Indices out of
// range throw std::out_of_range.
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace utility {

template <class Matrix>
using MatrixItem = std::decay_t<decltype(std::declval<Matrix&>()[0][0])>;

template <class Matrix>
std::vector<MatrixItem<Matrix>> GetColumn(const Matrix& matrix, size_t columnIndex) {
    const auto& column = matrix.at(columnIndex);
    return std::vector<MatrixItem<Matrix>>(column.begin(), column.end());
}

template <class Matrix>
std::vector<MatrixItem<Matrix>> GetRow(const Matrix& matrix, size_t rowIndex) {
    std::vector<MatrixItem<Matrix>> row;
    row.reserve(matrix.size());
    for (const auto& column : matrix) row.push_back(column.at(rowIndex));
    return row;
}

// `column` must hold at least B items.
template <class Matrix, class Items>
Matrix& ReplaceColumn(Matrix& matrix, size_t columnIndex, const Items& column) {
    auto& target = matrix.at(columnIndex);
    for (size_t k = 0; k < target.size(); ++k) target[k] = column.at(k);
    return matrix;
}

// `row` must hold at least A items.
template <class Matrix, class Items>
Matrix& ReplaceRow(Matrix& matrix, size_t rowIndex, const Items& row) {
    for (size_t k = 0; k < matrix.size(); ++k) matrix[k].at(rowIndex) = row.at(k);
    return matrix;
}

// Every item, the first index outer: m[0][0], m[0][1], ..., m[1][0], ...
template <class Matrix>
std::vector<MatrixItem<Matrix>> Flatten(const Matrix& matrix) {
    std::vector<MatrixItem<Matrix>> items;
    for (const auto& column : matrix) items.insert(items.end(), column.begin(), column.end());
    return items;
}

}  // namespace utility
