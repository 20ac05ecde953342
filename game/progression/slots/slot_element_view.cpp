/*
 * Creates a symbol's node with a masked sprite renderer and the view that controls it.
 */
#include "game/progression/slots/slot_element_view.hpp"

namespace slots {

SlotElementView& SlotElementView::Create(engine::scene::Node& parent, std::string name) {
    auto node = parent.CreateChild(std::move(name));
    auto& renderer = node->AddComponent<engine::ui::SpriteRenderer>();
    renderer.sortingOrder = KSortingOrder;
    renderer.maskInteraction = engine::ui::SpriteMaskInteraction::VisibleInsideMask;
    // The view holds a reference to the renderer, which therefore has to exist first.
    return node->AddComponent<SlotElementView>(renderer);
}

}  // namespace slots
