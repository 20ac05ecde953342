#pragma once
#include "engine/rx/observable.hpp"
#include "engine/rx/unit.hpp"

namespace controls {

// A button as controllers see it: a stream of clicks and a switch for taps.
class IButton {
public:
    virtual ~IButton() = default;
    virtual engine::rx::Observable<engine::rx::Unit> OnClick() const = 0;
    virtual bool Interactable() const = 0;
    virtual void SetInteractable(bool interactable) = 0;
};

}  // namespace controls
