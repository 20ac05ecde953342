#pragma once
// The upgrade state of the whole run, mirrored into the save file's Upgrades record
// (the record changes at once; the file gets it with the next save). While the
// current game level allows it, every chain that starts at the minimum element level
// adds its length to the progress, capped at the target of that level.
#include "engine/di/initializable.hpp"
#include "engine/rx/message_broker.hpp"
#include "engine/rx/observable.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/savegame/savegame.hpp"
#include "game/gameplay/config/elements_config.hpp"
#include "game/gameplay/core/i_upgrade_model.hpp"
#include "game/gameplay/tutorial/i_tutorial_model.hpp"

namespace upgrades {

class UpgradeModel final : public IUpgradeModel, public engine::di::IInitializable {
public:
    // `currentLevel` and `startLevel`: the level progress model's current level and
    // its level-start signal.
    UpgradeModel(savegame::Savegame& savegame, const engine::rx::IReadOnlyReactiveProperty<int>& currentLevel,
                 engine::rx::Observable<engine::rx::Unit> startLevel, tutorial::ITutorialModel& tutorialModel,
                 const configs::ElementsConfig& elementsConfig, engine::rx::MessageBroker& messageBroker,
                 lifetime::IDisposer& disposer);
    UpgradeModel(const UpgradeModel&) = delete;
    UpgradeModel& operator=(const UpgradeModel&) = delete;

    // Arms the two upgrade tutorial triggers and starts counting merges.
    void Initialize() override;

    const engine::rx::IReadOnlyReactiveProperty<int>& MinimumElementLevel() const override {
        return _minimumElementLevel;
    }
    engine::rx::Subject<engine::rx::Unit>& OpenPopupCommand() override { return _openPopupCommand; }
    const engine::rx::IReadOnlyReactiveProperty<bool>& UpgradeFeatureUnlocked() const override {
        return _upgradeFeatureUnlocked;
    }
    const engine::rx::IReadOnlyReactiveProperty<int>& TargetRequired() const override { return _targetRequired; }
    const engine::rx::IReadOnlyReactiveProperty<int>& TargetProgress() const override { return _targetProgress; }
    const engine::rx::IReadOnlyReactiveProperty<bool>& UpgradeReady() const override { return _upgradeReady; }
    const engine::rx::IReadOnlyReactiveProperty<bool>& CurrentUpgradeUnlocked() const override {
        return _currentUpgradeUnlocked;
    }

    void Upgrade(int elementValue) override;
    void AddProgress(int elementAmount) override;

private:
    int RequiredFor(int minimumLevel) const;
    int UnlockLevelFor(int minimumLevel) const;

    const engine::rx::IReadOnlyReactiveProperty<int>& _currentLevel;
    engine::rx::Observable<engine::rx::Unit> _startLevel;
    tutorial::ITutorialModel& _tutorialModel;
    const configs::ElementsConfig& _elementsConfig;
    engine::rx::MessageBroker& _messageBroker;
    lifetime::IDisposer& _disposer;
    engine::rx::ReactiveProperty<int> _minimumElementLevel;
    engine::rx::ReactiveProperty<int> _targetProgress;
    engine::rx::ReadOnlyReactiveProperty<int> _targetRequired;
    engine::rx::ReadOnlyReactiveProperty<bool> _currentUpgradeUnlocked;
    engine::rx::ReadOnlyReactiveProperty<bool> _upgradeFeatureUnlocked;
    engine::rx::ReadOnlyReactiveProperty<bool> _upgradeReady;
    engine::rx::Subject<engine::rx::Unit> _openPopupCommand;
};

}  // namespace upgrades
