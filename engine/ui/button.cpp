/*
 * Feeds pointer presses and releases through the click gesture into the down, up and click
 * streams, scaling the node while a press is held.
 */
#include "engine/ui/button.hpp"

#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"

namespace engine::ui {

void Button::HandlePointerDown(const PointerEvent& event) {
    _gesture.Press(interactable);
    ShowPressed(_gesture.IsPressed());
    _down.OnNext(event);
}

void Button::HandlePointerUp(const PointerEvent& event) {
    const bool click = _gesture.Release(event, interactable, scene::RectTransform::ScreenRectOf(GetNode()));
    ShowPressed(false);
    _up.OnNext(event);
    // Comes last, so click listeners run after the up listeners.
    if (click) _click.OnNext({});
}

void Button::OnDisable() {
    _gesture = {};
    ShowPressed(false);
}

void Button::ShowPressed(bool pressed) {
    // A repeated press stops here; otherwise, with pressedScale 0.9, the shrunken 0.9 would be
    // saved as the rest scale.
    if (pressedScale == 1 || pressed == _shownPressed) return;
    scene::Transform& transform = GetNode().GetTransform();
    if (pressed) {
        _restScale = transform.LocalScale();
        transform.SetLocalScale(_restScale * pressedScale);
    } else {
        transform.SetLocalScale(_restScale);
    }
    _shownPressed = pressed;
}

}  // namespace engine::ui
