/*
 * Arms a gesture on press and flips isOn on a release the gesture accepts, given interactable and
 * the node's screen rectangle.
 */
#include "engine/ui/toggle.hpp"

#include "engine/scene/rect_transform.hpp"

namespace engine::ui {

void Toggle::HandlePointerDown(const PointerEvent&) { _gesture.Press(interactable); }

void Toggle::HandlePointerUp(const PointerEvent& event) {
    if (_gesture.Release(event, interactable, scene::RectTransform::ScreenRectOf(GetNode())))
        isOn.SetValue(!isOn.Value());
}

}  // namespace engine::ui
