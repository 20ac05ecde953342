#pragma once
#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/ui/button.hpp"

namespace popups::testing {

// A press and a release in the middle of the button, as the pointer router delivers them.
inline void Click(engine::ui::Button& button) {
    engine::ui::PointerEvent event;
    if (auto* rect = button.GetNode().GetComponent<engine::scene::RectTransform>()) {
        event.position = rect->ScreenRect().Center();
    }
    event.pressPosition = event.position;
    button.HandlePointerDown(event);
    button.HandlePointerUp(event);
}

}  // namespace popups::testing
