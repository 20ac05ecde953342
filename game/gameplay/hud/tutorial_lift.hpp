#pragma once
// A HUD control that a tutorial lifts above its overlay: the control gets a canvas of
// its own, which sorts above the overlay while lifted, and an arrow that points at it
// only then.
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/gfx/math.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/node.hpp"

namespace hud {

inline constexpr int KLiftedSortingOrder = 40;

// The control's canvas, not overriding its parent's sorting until lifted.
engine::scene::Canvas& AddLiftCanvas(engine::scene::Node& control);

// A hidden arrow named `name` under `control`, at `position` from its centre,
// pointing at the control.
engine::scene::Node& AddTutorialArrow(engine::scene::Node& control, engine::assets::ArtKit& art, std::string name,
                                      engine::gfx::Vec2 position);

void SetLifted(engine::scene::Canvas& canvas, engine::scene::Node& arrow, bool lifted);

}  // namespace hud
