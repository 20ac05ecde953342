#pragma once
#include "engine/rx/reactive_property.hpp"
#include "game/gameplay/core/booster_type.hpp"

namespace boosters {

// One booster as its button and the features that grant it see it. The flags
// publish only when they change.
class IBoosterModel {
public:
    virtual ~IBoosterModel() = default;
    virtual BoosterType Type() const = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& IsSelected() const = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<int>& Amount() const = 0;
    // Its tutorial has left Locked.
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const = 0;
    // Lifted above the tutorial overlay: exactly one of "selected" and "its tutorial
    // is in progress" holds.
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& OverrideSorting() const = 0;
    // Its tutorial is in progress and it is not selected.
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& ShowTutorialArrow() const = 0;
    virtual void Select() = 0;
    // Clears the selection, whatever it held.
    virtual void Deselect() = 0;
    virtual void AddBooster(int amount) = 0;
};

}  // namespace boosters
