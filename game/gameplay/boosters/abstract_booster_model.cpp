/*
 * Derives a booster's button state from three shared sources: the selection, the stock and the
 * booster's tutorial step. The model keeps no copies of its own; its methods write to those
 * sources, and the derived properties follow. Using a booster goes through Consume, which updates
 * all three before it announces the use.
 */
#include "game/gameplay/boosters/abstract_booster_model.hpp"

#include "engine/rx/combine_latest.hpp"
#include "game/gameplay/boosters/booster_used_event.hpp"
#include "game/gameplay/tutorial/tutorial_unlock.hpp"

namespace boosters {

namespace {

using tutorial::TutorialProgressType;

bool InProgress(TutorialProgressType progress) { return progress == TutorialProgressType::InProgress; }

}  // namespace

// Members are initialised in the order the class declares them, and the later ones read
// `_selection`, `_boosterTutorial` and `_isSelected`, so those must stay declared first. The
// sorting override is true when exactly one of "selected" and "tutorial in progress" holds: during
// the tutorial the button is lifted until it is selected, and outside it only while it is
// selected. The arrow shows only in the first of these cases.
AbstractBoosterModel::AbstractBoosterModel(BoosterType type, const BoosterModelServices& services)
    : _type(type),
      _persistence(services.persistence),
      _selection(services.selection),
      _boosterTutorial(services.tutorialModel.GetBoosterTutorial(type)),
      _messageBroker(services.messageBroker),
      _amount(services.persistence.GetBoosterAmount(type)),
      _isSelected(engine::rx::Select(_selection.SelectedBooster(),
                                     [type](const std::optional<BoosterType>& selected) { return selected == type; })),
      _isUnlocked(engine::rx::Select(
          _boosterTutorial, [](TutorialProgressType progress) { return progress != TutorialProgressType::Locked; })),
      _overrideSorting(engine::rx::CombineLatest(
          _isSelected, _boosterTutorial,
          [](bool selected, TutorialProgressType progress) { return selected != InProgress(progress); })),
      _showTutorialArrow(engine::rx::CombineLatest(
          _isSelected, _boosterTutorial,
          [](bool selected, TutorialProgressType progress) { return InProgress(progress) && !selected; })) {
    const int unlockLevel = services.config.GetBoosterSettings(type).UnlockLevel();
    const auto stocked = _amount.AsObservable().Where([](int amount) { return amount > 0; }).AsUnitObservable();
    const auto unlockState = type == BoosterType::Organize ? TutorialProgressType::Shop : TutorialProgressType::InProgress;
    // Either trigger is enough, so a booster received before its unlock level is reached unlocks
    // as well.
    tutorial::TutorialUnlock::Arm(_boosterTutorial,
                                  tutorial::TutorialUnlock::LevelStartAt(services.levelStarts, unlockLevel).Merge(stocked),
                                  unlockState, services.disposer);
}

// The selection holds at most one type, so selecting this booster replaces whichever one was
// selected before.
void AbstractBoosterModel::Select() { _selection.SelectedBooster().SetValue(_type); }

// Empties the shared selection whichever booster holds it.
void AbstractBoosterModel::Deselect() { _selection.SelectedBooster().SetValue(std::nullopt); }

void AbstractBoosterModel::AddBooster(int amount) { _persistence.AddBooster(_type, amount); }

bool AbstractBoosterModel::Consume() {
    if (_amount.Value() <= 0) {
        _persistence.RemoveBooster(_type);
        return false;
    }
    Deselect();
    _persistence.RemoveBooster(_type);
    // Finishes the tutorial from whatever step it has reached, so a booster used while still at
    // Shop goes straight to Finished.
    if (_boosterTutorial.Value() != TutorialProgressType::Finished) _boosterTutorial.SetValue(TutorialProgressType::Finished);
    // Published last, so a listener that reads the model already finds the booster deselected and
    // its tutorial finished.
    _messageBroker.Publish(BoosterUsedEvent(_type));
    return true;
}

}  // namespace boosters
