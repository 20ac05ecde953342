/*
 * Forwards each call to the engine's button after checking that it still exists, so controllers
 * can keep this wrapper longer than the view it came from.
 */
#include "game/frame/controls/reactive_button.hpp"

#include "engine/scene/weak_handle.hpp"

namespace controls {

using engine::scene::IsNullOrDestroyed;

ReactiveButton::ReactiveButton(engine::ui::Button& button) : _button(engine::scene::MakeWeak(button)) {}

engine::rx::Observable<engine::rx::Unit> ReactiveButton::OnClick() const {
    const auto button = _button.lock();
    // An empty stream completes without a click, so subscribers need no special case for a missing
    // button.
    if (IsNullOrDestroyed(button)) return engine::rx::Observable<engine::rx::Unit>::Empty();
    return button->OnClick();
}

bool ReactiveButton::Interactable() const {
    const auto button = _button.lock();
    return !IsNullOrDestroyed(button) && button->interactable;
}

void ReactiveButton::SetInteractable(bool interactable) {
    if (const auto button = _button.lock(); !IsNullOrDestroyed(button)) button->interactable = interactable;
}

}  // namespace controls
