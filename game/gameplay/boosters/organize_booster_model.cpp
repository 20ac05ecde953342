/*
 * Activation gathers the board's elements, sorts them by level, and writes them back into the
 * occupied cells along a serpentine path. The elements then learn their new cells, the board is
 * saved and the wave effect is requested. Nothing of this happens when Consume refuses.
 */
#include "game/gameplay/boosters/organize_booster_model.hpp"

#include <algorithm>

#include "game/gameplay/boosters/board_elements.hpp"

namespace boosters {

namespace {

using board::CellCoord;

// Every cell, the top row first; even rows from the left, odd rows from the right.
std::vector<CellCoord> SerpentineCells(int width, int height) {
    std::vector<CellCoord> cells;
    for (int y = height - 1; y >= 0; --y) {
        // The direction hangs on y itself, so row 0 runs left to right and the path ends
        // bottom-right. Width 3, height 2 gives (2,1), (1,1), (0,1), (0,0), (1,0), (2,0).
        for (int i = 0; i < width; ++i) cells.push_back({y % 2 == 0 ? i : width - 1 - i, y});
    }
    return cells;
}

}  // namespace

OrganizeBoosterModel::OrganizeBoosterModel(const BoosterModelServices& services, board::BoardModel& boardModel,
                                           IBoosterEffectModel& effectModel, audio::IAudioService& audioService)
    : AbstractBoosterModel(BoosterType::Organize, services),
      _boardModel(boardModel),
      _effectModel(effectModel),
      _audioService(audioService) {}

void OrganizeBoosterModel::Activate() {
    if (!Consume()) return;
    _audioService.PlayOrganizeBoosterSfx();
    auto sorted = BoardElements(_boardModel);
    std::ranges::stable_sort(sorted, {}, [](const elements::ElementModelPtr& element) { return element->Level().Value(); });

    auto& grid = _boardModel.Elements();
    // Needs one gathered element per occupied cell, since next is not compared with the end.
    auto next = sorted.begin();
    for (const CellCoord cell : SerpentineCells(_boardModel.Width(), _boardModel.Height())) {
        auto& slot = grid[cell.x][cell.y];
        if (!Occupies(slot)) continue;
        slot = *next++;
    }
    // A separate pass, so no element starts moving before the whole grid is rearranged.
    for (int x = 0; x < _boardModel.Width(); ++x) {
        for (int y = 0; y < _boardModel.Height(); ++y) {
            if (Occupies(grid[x][y])) grid[x][y]->OrganizeToPosition({x, y});
        }
    }
    _boardModel.UpdateBoardSavegame();
    _effectModel.OrganizeEffect().OnNext({});
}

}  // namespace boosters
