/*
 * Builds a working board model in memory and lets tests play it without real animations.
 * BoardFixture turns a grid of levels into a savegame record, builds the models over it and counts
 * the board's updates. Calling EndAnimation registers a FakeAnimation and disposes it, and the
 * finish signal of the registry starts a settle pass. ToRecord and ToRows translate between the
 * tests' layout, top row first, and the record, which starts with row 0.
 */
#pragma once
// Fakes and a board fixture shared by the board and chain-selection tests.
#include <memory>
#include <optional>
#include <vector>

#include "engine/di/context.hpp"
#include "engine/platform/random.hpp"
#include "engine/rx/rx.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/gameplay/board/board_model.hpp"
#include "game/gameplay/board/game_board_animation_service.hpp"
#include "game/gameplay/tutorial/tutorial_model.hpp"
#include "tests/support/recording_savegame_service.hpp"
#include "tests/support/stub_upgrade_model.hpp"

namespace board_test {

// Has no duration of its own: it ends when a test disposes it, and whatever was attached through
// Add is disposed with it.
class FakeAnimation final : public tweens::IAnimationDisposable {
public:
    void Add(engine::rx::Disposable disposable) override { _scope.Add(std::move(disposable)); }
    void Dispose() override { _scope.Dispose(); }

private:
    engine::rx::CompositeDisposable _scope;
};

// Tests set the answers through the public fields, even between passes. Progress is kept as a list
// of amounts, not a sum, so the order of collection can be checked.
class FakeGameModel final : public board::IBoardGameModel {
public:
    int TargetLevel() const override { return targetLevel; }
    bool LimitMaxValueToTarget() const override { return limitToTarget; }
    int CurrentLevel() const override { return currentLevel; }
    void UpdateTargetProgress(int amount) override { progress.push_back(amount); }
    const engine::rx::IReadOnlyReactiveProperty<bool>& ElementInteractionAllowed() const override {
        return interactionAllowed;
    }

    // Lies above the levels that refills reach in these tests, at most 6 for a minimum of 4, so
    // nothing is collected unless a test lowers it.
    int targetLevel = 9;
    bool limitToTarget = true;
    int currentLevel = 1;
    std::vector<int> progress;
    engine::rx::ReactiveProperty<bool> interactionAllowed{true};
};

// Levels of the board as seen on screen: rows[0] is the top row (y = 4).
using Rows = std::vector<std::vector<int>>;

// Walks the rows backwards, so the last row listed becomes entry 0, the bottom of the board. Sizes
// are not checked, which lets a test hand an oversized board to the loader.
inline savegame::BoardSavegame ToRecord(const Rows& rowsTopDown) {
    savegame::BoardSavegame record;
    for (auto it = rowsTopDown.rbegin(); it != rowsTopDown.rend(); ++it) record.Rows.push_back({*it});
    return record;
}

inline Rows ToRows(const savegame::BoardSavegame& record) {
    Rows rows;
    for (auto it = record.Rows.rbegin(); it != record.Rows.rend(); ++it) rows.push_back(it->Elements);
    return rows;
}

// A board model over a given board, with a real tutorial model and animation
// registry, seeded random levels and a private message broker.
class BoardFixture {
public:
    explicit BoardFixture(const Rows& rows,
                          tutorial::ConnectTutorialType connect = tutorial::ConnectTutorialType::Finished,
                          std::uint64_t seed = 7)
        : random(seed) {
        // The record has to be filled before the models are built over it, since it supplies the
        // board and the tutorial step they start from.
        savegame->Board = ToRecord(rows);
        savegame->Tutorial.ConnectTutorial = static_cast<int>(connect);
        tutorialModel = std::make_unique<tutorial::TutorialModel>(*savegame, gameDisposer);
        animations = std::make_unique<board::GameBoardAnimationService>(gameDisposer);
        // All elements get the same upgrade model and broker, so one change of the minimum level
        // reaches the whole board, and its events arrive where the tests listen.
        factory = std::make_unique<elements::ElementModel::Factory>(
            *context, [this](engine::di::Context&, int level, board::CellCoord position) {
                return std::make_shared<elements::ElementModel>(level, position, upgradeModel, broker);
            });
        boardModel = std::make_unique<board::BoardModel>(*factory, gameModel, *savegame, upgradeModel, *tutorialModel,
                                                         *animations, savegameService, random, sceneDisposer);
        boardModel->Initialize();
        // Subscribed after Initialize, so boardUpdates counts just what happens from then on.
        sceneDisposer.Add(boardModel->BoardUpdated().Subscribe([this](engine::rx::Unit) { ++boardUpdates; }));
    }
    // The scene ends before the game: the board's subscriptions go while the animation registry
    // and the tutorial model, which belong to the game scope, are still in place.
    ~BoardFixture() {
        sceneDisposer.Dispose();
        gameDisposer.Dispose();
    }

    // Runs one animation to its end, which lets the board settle.
    void EndAnimation() {
        // Registering and then disposing takes the registry from idle to busy and back, which
        // raises its finish signal, provided no other animation is still running. The pass happens
        // within Dispose, so results can be read on return.
        auto animation = std::make_shared<FakeAnimation>();
        animations->RegisterAnimation(animation);
        animation->Dispose();
    }

    // The grid is indexed by column first. A cleared element still in its cell reports its level
    // here, not 0.
    int LevelAt(int x, int y) const {
        const auto& element = boardModel->Elements()[x][y];
        return element ? element->Level().Value() : 0;
    }
    Rows Levels() const {
        Rows rows;
        for (int y = board::Board::Size - 1; y >= 0; --y) {
            std::vector<int> row;
            for (int x = 0; x < board::Board::Size; ++x) row.push_back(LevelAt(x, y));
            rows.push_back(row);
        }
        return rows;
    }
    // Gives null for an empty cell, so a test must know that the cell is filled before it uses the
    // result.
    elements::ElementModelPtr At(int x, int y) const { return boardModel->Elements()[x][y]; }

    // Members are destroyed in reverse order, so the board model goes first and what it refers to
    // goes later. The savegame must also stand before the service that is constructed from it.
    std::shared_ptr<engine::di::Context> context = engine::di::Context::CreateRoot();
    std::shared_ptr<savegame::Savegame> savegame = std::make_shared<savegame::Savegame>();
    test_support::RecordingSavegameService savegameService{savegame};
    test_support::StubUpgradeModel upgradeModel;
    FakeGameModel gameModel;
    engine::rx::MessageBroker broker;
    engine::platform::Random random;
    lifetime::Disposer gameDisposer;
    lifetime::Disposer sceneDisposer;
    std::unique_ptr<tutorial::TutorialModel> tutorialModel;
    std::unique_ptr<board::GameBoardAnimationService> animations;
    std::unique_ptr<elements::ElementModel::Factory> factory;
    std::unique_ptr<board::BoardModel> boardModel;
    int boardUpdates = 0;
};

// The last move an element recorded.
inline elements::ElementMoveAnimationData LastMove(const elements::ElementModel& element) {
    // The subject hands its latest value to a new subscriber at once, so the subscription can end
    // in the same statement. The reference to this local is then no longer held when the function
    // returns.
    elements::ElementMoveAnimationData last;
    element.MoveAnimationSubject().Subscribe([&last](const elements::ElementMoveAnimationData& data) { last = data; })
        ->Dispose();
    return last;
}

}  // namespace board_test
