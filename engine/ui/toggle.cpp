#include "engine/ui/toggle.hpp"

#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"

namespace engine::ui {

void Toggle::HandlePointerDown(const PointerEvent&) { _gesture.Press(interactable); }

void Toggle::HandlePointerUp(const PointerEvent& event) {
    const auto* rect = GetNode().GetComponent<scene::RectTransform>();
    if (_gesture.Release(event, interactable, rect ? rect->ScreenRect() : gfx::Rect{})) isOn.SetValue(!isOn.Value());
}

}  // namespace engine::ui
