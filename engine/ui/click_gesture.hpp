#pragma once
// The click rule shared by buttons and toggles: a press and a release on the same
// widget while it is interactable, not turned into a drag, released inside it.
#include "engine/gfx/math.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace engine::ui {

class ClickGesture final {
public:
    void Press(bool interactable) { _pressed = interactable; }
    // True when this release completes a click on a widget occupying `screenRect`.
    bool Release(const PointerEvent& event, bool interactable, gfx::Rect screenRect) {
        const bool click = _pressed && interactable && !event.dragged && screenRect.Contains(event.position);
        _pressed = false;
        return click;
    }
    bool IsPressed() const { return _pressed; }

private:
    bool _pressed = false;
};

}  // namespace engine::ui
