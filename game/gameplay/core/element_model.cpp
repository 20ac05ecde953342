/*
 * Turns each command on an element into an animation record, a state change or both. Moves to a
 * cell go through Move, which takes a record built from the current cell and the new one. The
 * evolve commands push only a level-change record and leave the level itself to UpdateLevel, while
 * a rising minimum level from the upgrade model triggers both steps.
 */
#include "game/gameplay/core/element_model.hpp"

#include "game/gameplay/core/element_level_updated_event.hpp"

namespace elements {

ElementModel::ElementModel(int level, board::CellCoord position, const upgrades::IUpgradeModel& upgradeModel,
                           engine::rx::MessageBroker& messageBroker)
    : _messageBroker(messageBroker), _level(level), _position(position) {
    // Subscribed in the body, when the members the callback writes to are already built, because
    // it can run at once: an element made at level 2 under a minimum of 4 leaves the constructor
    // at 4.
    _disposer.Add(upgradeModel.MinimumElementLevel().Subscribe([this](int minimum) { UpgradeIfTooSmall(minimum); }));
}

void ElementModel::Move(ElementMoveAnimationData data) {
    // Forced, so a record equal to the last one still reaches the view.
    _moveAnimation.SetValueAndForceNotify(data);
    _position.SetValue(data.FinalPosition);
}

void ElementModel::DropToPosition(board::CellCoord position) {
    Move(ElementMoveAnimationData::Drop(_position.Value(), position));
}

void ElementModel::ConnectChainToPosition(board::CellCoord position) {
    Move(ElementMoveAnimationData::ConnectChain(_position.Value(), position));
}

void ElementModel::CollectTarget() {
    // Bypasses Move, which would set the position to the record's unused final cell, (0, 0).
    _moveAnimation.SetValueAndForceNotify(ElementMoveAnimationData::CollectTarget(_position.Value()));
}

void ElementModel::OrganizeToPosition(board::CellCoord position) {
    Move(ElementMoveAnimationData::Organize(_position.Value(), position));
}

void ElementModel::CombineToPosition(board::CellCoord position) {
    Move(ElementMoveAnimationData::CombineTo(_position.Value(), position));
}

void ElementModel::BoosterSwap(board::CellCoord position) {
    Move(ElementMoveAnimationData::Swap(_position.Value(), position));
}

void ElementModel::ConnectChainEvolve(int previousLevel, int nextLevel) {
    _transformAnimation.SetValueAndForceNotify(ElementTransformAnimationData::ConnectChain(previousLevel, nextLevel));
}

void ElementModel::BoosterEvolve(int previousLevel, int nextLevel) {
    _transformAnimation.SetValueAndForceNotify(ElementTransformAnimationData::Evolve(previousLevel, nextLevel));
}

void ElementModel::CombineEvolve(int previousLevel, int nextLevel) {
    _transformAnimation.SetValueAndForceNotify(ElementTransformAnimationData::Combine(previousLevel, nextLevel));
}

void ElementModel::UpdateLevel(int newLevel) {
    _level.SetValue(newLevel);
    _messageBroker.Publish(selection::ElementLevelUpdatedEvent{newLevel});
}

void ElementModel::UpgradeIfTooSmall(int minimumLevel) {
    // Kept before UpdateLevel overwrites it, since the record needs the old level, as in 2 to 4.
    const int level = _level.Value();
    if (level >= minimumLevel) return;
    UpdateLevel(minimumLevel);
    _transformAnimation.SetValueAndForceNotify(ElementTransformAnimationData::Upgrade(level, minimumLevel));
}

}  // namespace elements
