/*
 * Forwards the board's questions and progress updates to the level's game model. It keeps no copy
 * of any value, so a read gives what the model holds at that moment.
 */
#pragma once
#include "game/gameplay/board/i_board_game_model.hpp"
#include "game/gameplay/level/game_model.hpp"

namespace gameplay_scene {

// The level progress model as the board and the chain selection read it.
class BoardGameModel final : public board::IBoardGameModel {
public:
    explicit BoardGameModel(level::GameModel& gameModel) : _gameModel(gameModel) {}

    int TargetLevel() const override { return _gameModel.TargetLevel(); }
    bool LimitMaxValueToTarget() const override { return _gameModel.LimitMaxValueToTarget(); }
    // Unwraps the reactive value: the caller gets the present level and no notice of later
    // changes.
    int CurrentLevel() const override { return _gameModel.CurrentLevel().Value(); }
    void UpdateTargetProgress(int amount) override { _gameModel.UpdateTargetProgress(amount); }
    const engine::rx::IReadOnlyReactiveProperty<bool>& ElementInteractionAllowed() const override {
        return _gameModel.ElementInteractionAllowed();
    }

private:
    // Held by reference, so the game model must outlive this adapter.
    level::GameModel& _gameModel;
};

}  // namespace gameplay_scene
