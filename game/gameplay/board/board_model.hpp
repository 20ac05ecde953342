#pragma once
// The 5x5 grid of element models and its settle cycle. Each time the last board
// animation ends, one pass runs: merged elements leave, elements of the target
// level are collected (and if any were, the pass stops there and the next one
// waits for their animations), the rest fall, empty cells refill (not during the
// connect tutorial on level 1), the grid is written to the save file and
// BoardUpdated fires. The Board record mirrors the grid before every save and when
// the scene ends, so progress and board never disagree in the file.
#include <array>

#include "engine/di/initializable.hpp"
#include "engine/platform/random.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/observable.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/savegame/i_savegame_service.hpp"
#include "game/frame/savegame/savegame.hpp"
#include "game/gameplay/board/board.hpp"
#include "game/gameplay/board/i_board_game_model.hpp"
#include "game/gameplay/core/cell_coord.hpp"
#include "game/gameplay/core/element_model.hpp"
#include "game/gameplay/core/i_game_board_animation_service.hpp"
#include "game/gameplay/core/i_upgrade_model.hpp"
#include "game/gameplay/tutorial/i_tutorial_model.hpp"

namespace board {

// Indexed [x][y]; null is an empty cell.
using ElementGrid = std::array<std::array<elements::ElementModelPtr, Board::Size>, Board::Size>;

class BoardModel final : public engine::di::IInitializable, public engine::rx::IDisposable {
public:
    BoardModel(elements::ElementModel::Factory& elementModelFactory, IBoardGameModel& gameModel,
               savegame::Savegame& savegame, const upgrades::IUpgradeModel& upgradeModel,
               tutorial::ITutorialModel& tutorialModel, IGameBoardAnimationService& boardAnimationService,
               savegame::ISavegameService& savegameService, engine::platform::Random& random,
               lifetime::IDisposer& disposer);
    BoardModel(const BoardModel&) = delete;
    BoardModel& operator=(const BoardModel&) = delete;

    // Loads the grid from the Board record and starts following the animations.
    void Initialize() override;
    // Mirrors the grid into the Board record one last time, then stops the cycle and
    // the mirroring for good. The scene's teardown calls it before any element view
    // goes, so no pass, refill or save runs during teardown.
    void Dispose() override;

    // One settle pass.
    void OnBoardAnimationFinished();
    // Mirrors the grid into the Board record and saves; the boosters that
    // rearrange the grid call it too.
    void UpdateBoardSavegame();

    ElementGrid& Elements() { return _elements; }
    const ElementGrid& Elements() const { return _elements; }
    const elements::ElementModelPtr& At(CellCoord cell) const { return _elements[cell.x][cell.y]; }
    engine::rx::ReactiveProperty<float>& BoardAlpha() { return _boardAlpha; }
    engine::rx::Observable<engine::rx::Unit> BoardUpdated() const { return _boardUpdated.AsObservable(); }
    int Width() const { return Board::Size; }
    int Height() const { return Board::Size; }

private:
    void LoadBoard();
    void MirrorBoard();
    void ClearElements();
    bool CollectTargets();
    void MoveElementsDown();
    // Moves the element of `cell` to the lowest empty cell below it.
    void MoveElementDown(CellCoord cell);
    bool BottomCellEmpty(CellCoord position) const;
    void FillEmptyCells();
    // The connect tutorial's second exercise, rows 0 and 1, for its diagonal chain.
    void LayOutDiagonalExercise();
    // Puts a new element of `level` into `cell`, falling from `start`; whatever the
    // cell held is marked cleared so its view goes with it.
    void DropNewElement(int level, CellCoord start, CellCoord cell);
    int GetRandomElementLevel();

    elements::ElementModel::Factory& _elementModelFactory;
    IBoardGameModel& _gameModel;
    savegame::Savegame& _savegame;
    const upgrades::IUpgradeModel& _upgradeModel;
    tutorial::ITutorialModel& _tutorialModel;
    IGameBoardAnimationService& _boardAnimationService;
    savegame::ISavegameService& _savegameService;
    engine::platform::Random& _random;
    lifetime::IDisposer& _disposer;

    bool Listening() const { return !_listening->IsDisposed(); }

    ElementGrid _elements;
    engine::rx::ReactiveProperty<float> _boardAlpha{1.0f};
    engine::rx::Subject<engine::rx::Unit> _boardUpdated;
    std::shared_ptr<engine::rx::CompositeDisposable> _listening = std::make_shared<engine::rx::CompositeDisposable>();
};

}  // namespace board
