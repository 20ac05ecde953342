#pragma once
#include "engine/rx/disposable.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/rx/subject.hpp"
#include "game/gameplay/core/i_upgrade_model.hpp"

namespace test_support {

// Upgrade values the test sets by hand; popup requests and added progress are
// counted, upgrades and progress not applied. Nothing is unlocked or ready.
class StubUpgradeModel final : public upgrades::IUpgradeModel {
public:
    explicit StubUpgradeModel(int targetRequired = 0) : required(targetRequired) {
        _requests = _openPopup.AsObservable().Subscribe([this](engine::rx::Unit) { ++popupRequests; });
    }
    const engine::rx::IReadOnlyReactiveProperty<int>& MinimumElementLevel() const override {
        return minimumElementLevel;
    }
    engine::rx::Subject<engine::rx::Unit>& OpenPopupCommand() override { return _openPopup; }
    const engine::rx::IReadOnlyReactiveProperty<bool>& UpgradeFeatureUnlocked() const override { return unlocked; }
    const engine::rx::IReadOnlyReactiveProperty<int>& TargetRequired() const override { return required; }
    const engine::rx::IReadOnlyReactiveProperty<int>& TargetProgress() const override { return progress; }
    const engine::rx::IReadOnlyReactiveProperty<bool>& UpgradeReady() const override { return _false; }
    const engine::rx::IReadOnlyReactiveProperty<bool>& CurrentUpgradeUnlocked() const override {
        return currentUpgradeUnlocked;
    }
    void Upgrade(int) override {}
    void AddProgress(int elementAmount) override { addedProgress += elementAmount; }

    engine::rx::ReactiveProperty<int> minimumElementLevel{1};
    // Whether the upgrade feature is unlocked.
    engine::rx::ReactiveProperty<bool> unlocked{false};
    engine::rx::ReactiveProperty<int> required;
    engine::rx::ReactiveProperty<int> progress{0};
    engine::rx::ReactiveProperty<bool> currentUpgradeUnlocked{false};
    int popupRequests = 0;
    // The sum of every AddProgress, which the stub does not apply.
    int addedProgress = 0;

private:
    engine::rx::Subject<engine::rx::Unit> _openPopup;
    // Declared after _openPopup so that it is destroyed first, while the subject it came from
    // still exists.
    engine::rx::Disposable _requests;
    engine::rx::ReactiveProperty<bool> _false{false};
};

}  // namespace test_support
