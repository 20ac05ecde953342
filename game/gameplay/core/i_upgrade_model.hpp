#pragma once
#include "engine/rx/reactive_property.hpp"
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"

namespace upgrades {

// The upgrade state: the lowest element level the board spawns, and the progress
// of merges of that level towards raising it by one.
class IUpgradeModel {
public:
    virtual ~IUpgradeModel() = default;
    virtual const engine::rx::IReadOnlyReactiveProperty<int>& MinimumElementLevel() const = 0;
    // A value pushed asks the upgrades popup to open.
    virtual engine::rx::Subject<engine::rx::Unit>& OpenPopupCommand() = 0;
    // The upgrade button is shown: the upgrade tutorial is no longer Locked.
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& UpgradeFeatureUnlocked() const = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<int>& TargetRequired() const = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<int>& TargetProgress() const = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& UpgradeReady() const = 0;
    // The current game level allows the upgrade away from the current minimum level.
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& CurrentUpgradeUnlocked() const = 0;
    // Raises the minimum level past `elementValue` and restarts the progress; a value
    // below the minimum level changes neither. Finishes the upgrade tutorial.
    virtual void Upgrade(int elementValue) = 0;
    // Adds progress, never past the target.
    virtual void AddProgress(int elementAmount) = 0;
};

}  // namespace upgrades
