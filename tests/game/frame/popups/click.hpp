#pragma once
#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace popups::testing {

// A press and a release in the middle of the widget (a button or a toggle), as the
// pointer router delivers them.
template <class Widget>
void Click(Widget& widget) {
    engine::ui::PointerEvent event;
    if (auto* rect = widget.GetNode().template GetComponent<engine::scene::RectTransform>()) {
        event.position = rect->ScreenRect().Center();
    }
    event.pressPosition = event.position;
    widget.HandlePointerDown(event);
    widget.HandlePointerUp(event);
}

}  // namespace popups::testing
