/*
 * Gives a control the canvas and the arrow it needs to be lifted, both idle at first; SetLifted
 * then switches the two together.
 */
#include "game/gameplay/hud/tutorial_lift.hpp"

#include <cmath>
#include <numbers>

#include "engine/scene/rect_transform.hpp"
#include "game/frame/views/view_builder.hpp"

namespace hud {

engine::scene::Canvas& AddLiftCanvas(engine::scene::Node& control) {
    auto& canvas = control.AddComponent<engine::scene::Canvas>();
    // Set once here; lifting only toggles whether this order overrides the parent's.
    canvas.sortingOrder = KLiftedSortingOrder;
    return canvas;
}

// An arrow at {0, -100} is turned by 90 degrees; at {0, 0} there is no direction to take, so it
// keeps its rotation.
engine::scene::Node& AddTutorialArrow(engine::scene::Node& control, engine::assets::ArtKit& art, std::string name,
                                      engine::gfx::Vec2 position) {
    auto& arrow = views::AddRect(control, std::move(name), position, {90, 90}).GetNode();
    views::AddImage(arrow, art, "icon/play").raycastTarget = false;
    // The picture points along its own x axis: turned to point back at the control.
    if (position.x != 0 || position.y != 0)
        arrow.GetTransform().SetLocalRotation(std::atan2(-position.y, -position.x) * 180.0f / std::numbers::pi_v<float>);
    arrow.SetActive(false);
    return arrow;
}

void SetLifted(engine::scene::Canvas& canvas, engine::scene::Node& arrow, bool lifted) {
    canvas.overrideSorting = lifted;
    arrow.SetActive(lifted);
}

}  // namespace hud
