/*
 * Holds the minimum element level and the progress towards raising it. These two writable
 * properties start from the save record; the target and the unlocked and ready flags are derived
 * from them and from outside signals, so nothing sets those directly. Matching chains feed
 * AddProgress until the target is met, and Upgrade then raises the minimum and restarts the count.
 * Merges count only after Initialize has run.
 */
#include "game/gameplay/upgrades/upgrade_model.hpp"

#include "engine/rx/combine_latest.hpp"
#include "game/gameplay/core/elements_combined_event.hpp"
#include "game/gameplay/tutorial/tutorial_unlock.hpp"

namespace upgrades {

using engine::rx::Unit;
using tutorial::TutorialProgressType;

// Members initialise in declaration order, and the derived properties read _elementsConfig and the
// two writable properties, so those must stay declared ahead of them in the class.
UpgradeModel::UpgradeModel(savegame::Savegame& savegame, const engine::rx::IReadOnlyReactiveProperty<int>& currentLevel,
                           engine::rx::Observable<Unit> startLevel, tutorial::ITutorialModel& tutorialModel,
                           const configs::ElementsConfig& elementsConfig, engine::rx::MessageBroker& messageBroker,
                           lifetime::IDisposer& disposer)
    : _currentLevel(currentLevel), _startLevel(std::move(startLevel)), _tutorialModel(tutorialModel),
      _elementsConfig(elementsConfig), _messageBroker(messageBroker), _disposer(disposer),
      _minimumElementLevel(savegame.Upgrades.MinimumElementLevel),
      _targetProgress(savegame.Upgrades.TargetProgress),
      _targetRequired(_minimumElementLevel.AsObservable().Select([this](int level) { return RequiredFor(level); })),
      _currentUpgradeUnlocked(engine::rx::CombineLatest(
          currentLevel.AsObservable(), _minimumElementLevel.AsObservable(),
          [this](int level, int minimum) { return level >= UnlockLevelFor(minimum); })),
      _upgradeFeatureUnlocked(tutorialModel.UpgradeTutorial().AsObservable().Select(
          [](TutorialProgressType state) { return state != TutorialProgressType::Locked; })),
      _upgradeReady(engine::rx::CombineLatest(_targetProgress.AsObservable(), _targetRequired.AsObservable(),
                                              [](int progress, int required) { return progress >= required; })) {
    // The subscriptions keep a reference to this record, so the savegame must outlive them.
    // Skip(1) passes over the starting value, which came from the record itself.
    auto& record = savegame.Upgrades;
    _disposer.Add(_minimumElementLevel.AsObservable().Skip(1).Subscribe(
        [&record](int level) { record.MinimumElementLevel = level; }));
    _disposer.Add(
        _targetProgress.AsObservable().Skip(1).Subscribe([&record](int progress) { record.TargetProgress = progress; }));
}

// The tutorial can become active twice: first at a level start that unlocks it, then again when
// the first upgrade becomes ready, even if opening the popup had finished it in between. The
// second trigger is armed only while the minimum is still 1.
void UpgradeModel::Initialize() {
    auto& upgradeTutorial = _tutorialModel.UpgradeTutorial();
    if (upgradeTutorial.Value() == TutorialProgressType::Locked) {
        const auto& currentLevel = _currentLevel;
        auto levelStarts = _startLevel.Select([&currentLevel](Unit) { return currentLevel.Value(); });
        tutorial::TutorialUnlock::Arm(upgradeTutorial,
                                      tutorial::TutorialUnlock::LevelStartAt(levelStarts, UnlockLevelFor(1)),
                                      TutorialProgressType::InProgress, _disposer);
    }
    if (_minimumElementLevel.Value() == 1) {
        _disposer.Add(_upgradeReady.AsObservable().Where([](bool ready) { return ready; }).First().Subscribe(
            [&upgradeTutorial](bool) { upgradeTutorial.SetValue(TutorialProgressType::InProgress); }));
    }
    _disposer.Add(_messageBroker.Receive<selection::ElementsCombinedEvent>()
                      .Where([this](const selection::ElementsCombinedEvent&) { return _currentUpgradeUnlocked.Value(); })
                      .Subscribe([this](const selection::ElementsCombinedEvent& event) {
                          // A chain is judged by the level it began at: with a minimum of 2, five
                          // initial elements of level 2 add 5, while a chain begun at level 3 adds
                          // nothing.
                          const auto& chain = event.ChainConnectResult();
                          if (chain.InitialLevel == _minimumElementLevel.Value()) {
                              AddProgress(chain.NumberOfInitialElements);
                          }
                      }));
}

// A value below the current minimum changes neither level nor progress, so the minimum never
// drops; with a minimum of 1, Upgrade(1) makes it 2. The tutorial is finished in either case.
void UpgradeModel::Upgrade(int elementValue) {
    if (elementValue >= _minimumElementLevel.Value()) {
        _minimumElementLevel.SetValue(elementValue + 1);
        _targetProgress.SetValue(0);
    }
    _tutorialModel.UpgradeTutorial().SetValue(TutorialProgressType::Finished);
}

// Surplus is lost: at 28 of 30, adding 5 stores 30.
void UpgradeModel::AddProgress(int elementAmount) {
    _targetProgress.SetValue(std::min(_targetProgress.Value() + elementAmount, _targetRequired.Value()));
}

int UpgradeModel::RequiredFor(int minimumLevel) const {
    return minimumLevel <= 0 ? 0 : _elementsConfig.GetElementSettings(minimumLevel).UpgradeTarget();
}

// A minimum level below the ladder (never stored by the game) asks for no level.
int UpgradeModel::UnlockLevelFor(int minimumLevel) const {
    return minimumLevel <= 0 ? 0 : _elementsConfig.GetElementUpgradeUnlockLevel(minimumLevel);
}

}  // namespace upgrades
