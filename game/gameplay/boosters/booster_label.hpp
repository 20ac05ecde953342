#pragma once
// The dark, centred text the booster popup and the use overlay name and explain a
// booster with; it takes no taps, so the controls under it keep them.
#include <string>

#include "engine/gfx/math.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/text.hpp"

namespace boosters {

engine::ui::Text& AddBoosterLabel(engine::scene::Node& parent, std::string name, float fontSize,
                                  engine::gfx::Vec2 position, engine::gfx::Vec2 box);

}  // namespace boosters
