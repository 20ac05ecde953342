/*
 * Holds the grid of elements, indexed [x][y] with row 0 at the bottom, and settles it after each
 * board animation. Initialize loads the saved grid and subscribes, and from then on each finished
 * animation runs one pass. A pass drops cleared elements and collects those at the target level;
 * only when there were none does it let the rest fall, fill the gaps, save and announce the
 * update. The savegame's board is a mirror of the grid, rewritten in each settled pass, on the
 * pre-save callback and on disposal.
 */
#include "game/gameplay/board/board_model.hpp"

#include <algorithm>
#include <vector>

namespace board {

using elements::ElementModelPtr;

BoardModel::BoardModel(elements::ElementModel::Factory& elementModelFactory, IBoardGameModel& gameModel,
                       savegame::Savegame& savegame, const upgrades::IUpgradeModel& upgradeModel,
                       tutorial::ITutorialModel& tutorialModel, IGameBoardAnimationService& boardAnimationService,
                       savegame::ISavegameService& savegameService, engine::platform::Random& random,
                       lifetime::IDisposer& disposer)
    : _elementModelFactory(elementModelFactory),
      _gameModel(gameModel),
      _savegame(savegame),
      _upgradeModel(upgradeModel),
      _tutorialModel(tutorialModel),
      _boardAnimationService(boardAnimationService),
      _savegameService(savegameService),
      _random(random),
      _disposer(disposer) {}

void BoardModel::Initialize() {
    // Must come before the subscriptions: a pre-save callback on a grid not yet loaded would
    // overwrite the saved board with zeros.
    LoadBoard();
    _disposer.Add(_listening);
    _listening->Add(_boardAnimationService.AnimationFinished().Subscribe(
        [this](engine::rx::Unit) { OnBoardAnimationFinished(); }));
    _listening->Add(_savegameService.PreSaveCallback().Subscribe([this](savegame::Savegame*) { MirrorBoard(); }));
}

void BoardModel::Dispose() {
    // Leaving the scene right after a collect pass ends a visit between settled
    // boards: the record takes the grid as it is, so the next save matches the
    // progress already credited.
    if (Listening()) MirrorBoard();
    _listening->Dispose();
}

void BoardModel::LoadBoard() {
    if (!_savegame.Board) return;
    const auto& rows = _savegame.Board->Rows;
    // Anything beyond the grid is ignored rather than read out of bounds.
    const int rowCount = std::min(static_cast<int>(rows.size()), Board::Size);
    for (int y = 0; y < rowCount; ++y) {
        const auto& levels = rows[static_cast<size_t>(y)].Elements;
        // A row of 7 saved levels is read up to x = 4, and a row of 3 leaves x = 3 and 4 empty.
        // The file is ordered by row and then column, the grid the other way round.
        const int columnCount = std::min(static_cast<int>(levels.size()), Board::Size);
        for (int x = 0; x < columnCount; ++x) {
            const int level = levels[static_cast<size_t>(x)];
            if (level > 0) _elements[x][y] = _elementModelFactory.Create(level, CellCoord{x, y});
        }
    }
}

void BoardModel::OnBoardAnimationFinished() {
    if (!Listening()) return;
    // Has to run before CollectTargets, which looks only at the level: targets collected in the
    // last pass are still in the grid, flagged as cleared, and would be credited a second time.
    ClearElements();
    // Collected elements keep their cells until the next finished animation, so this pass ends
    // without moving, saving or announcing anything.
    if (CollectTargets()) return;
    MoveElementsDown();
    _tutorialModel.BoardSettled(_gameModel.CurrentLevel(), [this] { LayOutDiagonalExercise(); });
    // Until the connect tutorial is finished the gaps stay open, yet the board is still saved and
    // announced.
    if (_tutorialModel.ConnectTutorial().Value() == tutorial::ConnectTutorialType::Finished) FillEmptyCells();
    UpdateBoardSavegame();
    _boardUpdated.OnNext(engine::rx::Unit{});
}

void BoardModel::UpdateBoardSavegame() {
    if (!Listening()) return;
    MirrorBoard();
    _savegameService.Save(false);
}

void BoardModel::MirrorBoard() {
    if (!_savegame.Board) _savegame.Board.emplace();
    auto& rows = _savegame.Board->Rows;
    // Forces the record to the grid's size, cutting extra rows and adding missing ones, whatever
    // was loaded.
    rows.resize(Board::Size);
    for (int y = 0; y < Board::Size; ++y) {
        auto& levels = rows[static_cast<size_t>(y)].Elements;
        levels.resize(Board::Size);
        for (int x = 0; x < Board::Size; ++x) {
            const auto& element = _elements[x][y];
            // A cleared element is gone as far as the file is concerned: a merge's
            // progress is already counted, so its cells must not come back.
            levels[static_cast<size_t>(x)] = element && !element->Cleared() ? element->Level().Value() : 0;
        }
    }
}

void BoardModel::ClearElements() {
    for (auto& column : _elements) {
        for (auto& element : column) {
            if (element && element->Cleared()) element = nullptr;
        }
    }
}

// Returns true when at least one element was collected, which tells the caller to wait for another
// animation.
bool BoardModel::CollectTargets() {
    if (!_gameModel.LimitMaxValueToTarget()) return false;
    const int targetLevel = _gameModel.TargetLevel();
    // Targets are gathered first and handled afterwards, so the calls below do not run in the
    // middle of the grid scan, and a target level that changes with the progress does not affect
    // this batch.
    std::vector<ElementModelPtr> targets;
    for (const auto& column : _elements) {
        for (const auto& element : column) {
            if (element && element->Level().Value() == targetLevel) targets.push_back(element);
        }
    }
    for (const auto& element : targets) {
        _gameModel.UpdateTargetProgress(element->Amount());
        element->SetCleared(true);
        element->CollectTarget();
    }
    return !targets.empty();
}

void BoardModel::MoveElementsDown() {
    for (int x = 0; x < Board::Size; ++x) {
        // Going upwards keeps the rows below already packed, so looking at the one cell beneath is
        // enough to know whether there is a gap. With elements at y = 1 and y = 3 only, the first
        // falls to 0 and the second then to 1.
        for (int y = 1; y < Board::Size; ++y) {
            if (_elements[x][y] && BottomCellEmpty(CellCoord{x, y})) MoveElementDown(CellCoord{x, y});
        }
    }
}

bool BoardModel::BottomCellEmpty(CellCoord position) const {
    // The row check comes first and keeps the bottom row from indexing y = -1.
    return position.y > 0 && !_elements[position.x][position.y - 1];
}

void BoardModel::MoveElementDown(CellCoord cell) {
    for (int y = 0; y < cell.y; ++y) {
        if (_elements[cell.x][y]) continue;
        ElementModelPtr element = std::move(_elements[cell.x][cell.y]);
        _elements[cell.x][cell.y] = nullptr;
        // The grid is updated before the element is told to drop, so whatever reacts to the drop
        // finds it in its new cell.
        _elements[cell.x][y] = element;
        element->DropToPosition(CellCoord{cell.x, y});
        return;
    }
}

void BoardModel::FillEmptyCells() {
    for (int x = 0; x < Board::Size; ++x) {
        // Restarts for each column and rises by one per gap, so new elements start stacked above
        // each other: gaps at y = 3 and 4 start from Height() and Height() + 1.
        int spawnHeight = Height();
        for (int y = 0; y < Board::Size; ++y) {
            if (_elements[x][y]) continue;
            DropNewElement(GetRandomElementLevel(), CellCoord{x, spawnHeight++}, CellCoord{x, y});
        }
    }
}

void BoardModel::LayOutDiagonalExercise() {
    // Rows 0 and 1 of the diagonal exercise; 0 keeps the cell as it is. The corners
    // of row 0 get a level-3 element only where the first chain left none.
    constexpr int KCornerLevel = 3;
    constexpr std::array<int, Board::Size> KRow0{KCornerLevel, 2, 1, 2, KCornerLevel};
    constexpr std::array<int, Board::Size> KRow1{1, 1, 3, 1, 1};
    for (int x = 0; x < Board::Size; ++x) {
        int spawnHeight = Height();
        const bool corner = x == 0 || x == Board::Size - 1;
        // A corner that keeps its element uses up no spawn height, so the row 1 element of that
        // column then starts at Height() itself.
        if (!corner || !_elements[x][0]) DropNewElement(KRow0[x], CellCoord{x, spawnHeight++}, CellCoord{x, 0});
        DropNewElement(KRow1[x], CellCoord{x, spawnHeight++}, CellCoord{x, 1});
    }
}

void BoardModel::DropNewElement(int level, CellCoord start, CellCoord cell) {
    auto& slot = _elements[cell.x][cell.y];
    // The old element leaves the grid on the next line, where ClearElements can no longer find it,
    // so it is flagged here.
    if (slot) slot->SetCleared(true);
    // Created at the start position above the board although it already occupies its final cell in
    // the grid; the drop then brings its position in line.
    slot = _elementModelFactory.Create(level, start);
    slot->DropToPosition(cell);
}

int BoardModel::GetRandomElementLevel() {
    // Read anew for each element, so a raised minimum counts from the next spawn on; a minimum of
    // 2 asks for Range(2, 5).
    const int minimum = _upgradeModel.MinimumElementLevel().Value();
    return _random.Range(minimum, minimum + 3);
}

}  // namespace board
