/*
 * Exchanges two elements first in the grid and then in the elements themselves, and saves the
 * board last.
 */
#include "game/gameplay/boosters/swap_booster_model.hpp"

namespace boosters {

SwapBoosterModel::SwapBoosterModel(const BoosterModelServices& services, board::BoardModel& boardModel)
    : AbstractBoosterModel(BoosterType::Swap, services), _boardModel(boardModel) {}

void SwapBoosterModel::Activate(const elements::ElementModelPtr& element1, const elements::ElementModelPtr& element2) {
    if (!element1 || !element2 || element1 == element2) return;
    if (!Consume()) return;
    // Both cells are copied before anything moves, because each element is sent to the other's old
    // cell. With (1,2) and (3,0), element1 goes to (3,0) and element2 to (1,2).
    const board::CellCoord p1 = element1->Position().Value();
    const board::CellCoord p2 = element2->Position().Value();
    auto& grid = _boardModel.Elements();
    grid[p1.x][p1.y] = element2;
    grid[p2.x][p2.y] = element1;
    element1->BoosterSwap(p2);
    element2->BoosterSwap(p1);
    _boardModel.UpdateBoardSavegame();
}

}  // namespace boosters
