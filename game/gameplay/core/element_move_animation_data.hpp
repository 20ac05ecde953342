/*
 * Describes a move as a plain value: a kind, a start cell and an end cell. The static makers fix
 * the kind, so callers supply only cells, and Empty gives the same record as default construction,
 * with kind None for an element that has no move to show.
 */
#pragma once
#include "game/gameplay/core/cell_coord.hpp"

namespace elements {

enum class ElementMoveAnimationType {
    None = 0,
    Drop = 1,
    ConnectChain = 2,
    CollectTarget = 3,
    OrganizeBooster = 4,
    SwapBooster = 5,
    CombineBooster = 6,
};

// The last move an element must show, from one cell to another.
struct ElementMoveAnimationData {
    ElementMoveAnimationType Type = ElementMoveAnimationType::None;
    board::CellCoord InitialPosition;
    board::CellCoord FinalPosition;

    static constexpr ElementMoveAnimationData Empty() { return {}; }
    static constexpr ElementMoveAnimationData Drop(board::CellCoord from, board::CellCoord to) {
        return {ElementMoveAnimationType::Drop, from, to};
    }
    static constexpr ElementMoveAnimationData ConnectChain(board::CellCoord from, board::CellCoord to) {
        return {ElementMoveAnimationType::ConnectChain, from, to};
    }
    static constexpr ElementMoveAnimationData CollectTarget(board::CellCoord from) {
        // No end cell is given, so FinalPosition stays (0, 0), which is also a real cell; check
        // Type before reading it.
        return {ElementMoveAnimationType::CollectTarget, from, {}};
    }
    static constexpr ElementMoveAnimationData Organize(board::CellCoord from, board::CellCoord to) {
        return {ElementMoveAnimationType::OrganizeBooster, from, to};
    }
    static constexpr ElementMoveAnimationData CombineTo(board::CellCoord from, board::CellCoord to) {
        return {ElementMoveAnimationType::CombineBooster, from, to};
    }
    static constexpr ElementMoveAnimationData Swap(board::CellCoord from, board::CellCoord to) {
        return {ElementMoveAnimationType::SwapBooster, from, to};
    }
    // Compares the kind and both cells, so a Drop and a Swap between the same two cells differ.
    friend constexpr bool operator==(const ElementMoveAnimationData&, const ElementMoveAnimationData&) = default;
};

}  // namespace elements
