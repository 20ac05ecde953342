#pragma once
// A switch: each click (by the same rule as a button) flips `isOn`, whose
// subscribers hear every change, from a click or from code.
#include "engine/rx/reactive_property.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/click_gesture.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace engine::ui {

class Toggle final : public scene::Component, public IPointerHandler {
public:
    bool interactable = true;
    rx::ReactiveProperty<bool> isOn{false};

    void HandlePointerDown(const PointerEvent& event) override;
    void HandlePointerUp(const PointerEvent& event) override;

private:
    ClickGesture _gesture;
};

}  // namespace engine::ui
