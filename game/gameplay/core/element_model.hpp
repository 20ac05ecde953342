#pragma once
// An element on the board: its level, its cell, its selection mark and the last
// move and level change its view must show. Commands record what to show first and
// then change the state, so a view made later replays the latest of each.
#include <memory>

#include "engine/di/factory.hpp"
#include "engine/rx/message_broker.hpp"
#include "engine/rx/observable.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/gameplay/core/cell_coord.hpp"
#include "game/gameplay/core/element_move_animation_data.hpp"
#include "game/gameplay/core/element_selection_type.hpp"
#include "game/gameplay/core/element_transform_animation_data.hpp"
#include "game/gameplay/core/i_upgrade_model.hpp"

namespace elements {

class ElementModel final : public lifetime::ITransientDisposer {
public:
    using Factory = engine::di::Factory<ElementModel, int, board::CellCoord>;

    // Follows the minimum element level at once: an element made below it is
    // raised to it immediately, and so is every element at each later upgrade.
    ElementModel(int level, board::CellCoord position, const upgrades::IUpgradeModel& upgradeModel,
                 engine::rx::MessageBroker& messageBroker);
    ElementModel(const ElementModel&) = delete;
    ElementModel& operator=(const ElementModel&) = delete;

    const engine::rx::IReadOnlyReactiveProperty<int>& Level() const { return _level; }
    const engine::rx::IReadOnlyReactiveProperty<board::CellCoord>& Position() const { return _position; }
    engine::rx::ReactiveProperty<selection::ElementSelectionType>& Selected() { return _selected; }
    const engine::rx::IReadOnlyReactiveProperty<selection::ElementSelectionType>& Selected() const {
        return _selected;
    }

    // How many target elements it counts for when collected.
    int Amount() const { return _amount; }
    void SetAmount(int amount) { _amount = amount; }
    // Marked for removal at the next settle pass.
    bool Cleared() const { return _cleared; }
    void SetCleared(bool cleared) { _cleared = cleared; }

    // Replay the latest record to each new subscriber, starting with Empty().
    engine::rx::Observable<ElementMoveAnimationData> MoveAnimationSubject() const {
        return _moveAnimation.AsObservable();
    }
    engine::rx::Observable<ElementTransformAnimationData> TransformAnimationSubject() const {
        return _transformAnimation.AsObservable();
    }

    void DropToPosition(board::CellCoord position);
    void ConnectChainToPosition(board::CellCoord position);
    // Flies to the goal from where it stands; its position stays.
    void CollectTarget();
    void OrganizeToPosition(board::CellCoord position);
    void CombineToPosition(board::CellCoord position);
    void BoosterSwap(board::CellCoord position);

    void ConnectChainEvolve(int previousLevel, int nextLevel);
    void BoosterEvolve(int previousLevel, int nextLevel);
    void CombineEvolve(int previousLevel, int nextLevel);

    // Sets the level and publishes ElementLevelUpdatedEvent.
    void UpdateLevel(int newLevel);
    void UpgradeIfTooSmall(int minimumLevel);

    // Its own lifetime scope; destroying the model disposes it too.
    void Add(engine::rx::Disposable disposable) override { _disposer.Add(std::move(disposable)); }
    void Dispose() override { _disposer.Dispose(); }

private:
    void Move(ElementMoveAnimationData data);

    engine::rx::MessageBroker& _messageBroker;
    engine::rx::ReactiveProperty<int> _level;
    engine::rx::ReactiveProperty<board::CellCoord> _position;
    engine::rx::ReactiveProperty<selection::ElementSelectionType> _selected{selection::ElementSelectionType::None};
    int _amount = 1;
    bool _cleared = false;
    engine::rx::ReactiveProperty<ElementMoveAnimationData> _moveAnimation{ElementMoveAnimationData::Empty()};
    engine::rx::ReactiveProperty<ElementTransformAnimationData> _transformAnimation{
        ElementTransformAnimationData::Empty()};
    // Last, so it ends first: its subscriptions call into the members above.
    lifetime::TransientDisposer _disposer;
};

using ElementModelPtr = std::shared_ptr<ElementModel>;

}  // namespace elements
