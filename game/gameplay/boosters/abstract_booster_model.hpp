#pragma once
// What the four boosters share: stock, selection, the unlock rule and the use step.
// A locked booster unlocks, once, at the first level start whose level is exactly
// its unlock level, or as soon as it has a stock (at once when it already has):
// Organize to its Shop step, the others to InProgress. Its triggers end with the
// scene's scope.
#include "engine/rx/message_broker.hpp"
#include "engine/rx/observable.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/gameplay/boosters/i_booster_config.hpp"
#include "game/gameplay/boosters/i_booster_model.hpp"
#include "game/gameplay/boosters/i_booster_selection_model.hpp"
#include "game/gameplay/boosters/i_boosters_persistence.hpp"
#include "game/gameplay/tutorial/i_tutorial_model.hpp"

namespace boosters {

// What every booster model of a scene is made with.
struct BoosterModelServices {
    IBoostersPersistence& persistence;
    IBoosterSelectionModel& selection;
    tutorial::ITutorialModel& tutorialModel;
    const IBoosterConfig& config;
    // The current level at each level start.
    engine::rx::Observable<int> levelStarts;
    engine::rx::MessageBroker& messageBroker;
    lifetime::IDisposer& disposer;
};

class AbstractBoosterModel : public IBoosterModel {
public:
    AbstractBoosterModel(const AbstractBoosterModel&) = delete;
    AbstractBoosterModel& operator=(const AbstractBoosterModel&) = delete;

    BoosterType Type() const final { return _type; }
    const engine::rx::IReadOnlyReactiveProperty<bool>& IsSelected() const final { return _isSelected; }
    const engine::rx::IReadOnlyReactiveProperty<int>& Amount() const final { return _amount; }
    const engine::rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const final { return _isUnlocked; }
    const engine::rx::IReadOnlyReactiveProperty<bool>& OverrideSorting() const final { return _overrideSorting; }
    const engine::rx::IReadOnlyReactiveProperty<bool>& ShowTutorialArrow() const final { return _showTutorialArrow; }
    void Select() final;
    void Deselect() final;
    void AddBooster(int amount) final;

protected:
    AbstractBoosterModel(BoosterType type, const BoosterModelServices& services);

    // The first step of every use: deselects, takes one from the stock, finishes the
    // tutorial and publishes BoosterUsedEvent. Without stock it only logs "Cannot
    // remove boosters of type: {0}" and returns false: the booster must not run.
    bool Consume();

private:
    BoosterType _type;
    IBoostersPersistence& _persistence;
    IBoosterSelectionModel& _selection;
    tutorial::ITutorialModel::Progress& _boosterTutorial;
    engine::rx::MessageBroker& _messageBroker;
    const engine::rx::IReadOnlyReactiveProperty<int>& _amount;
    engine::rx::ReadOnlyReactiveProperty<bool> _isSelected;
    engine::rx::ReadOnlyReactiveProperty<bool> _isUnlocked;
    engine::rx::ReadOnlyReactiveProperty<bool> _overrideSorting;
    engine::rx::ReadOnlyReactiveProperty<bool> _showTutorialArrow;
};

}  // namespace boosters
