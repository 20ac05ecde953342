#pragma once
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/scene/node.hpp"

namespace hud {

// The red dot on a button's upper right that tells there is something to collect,
// hidden until shown.
engine::scene::Node& AddNotificationDot(engine::scene::Node& button, engine::assets::ArtKit& art, std::string name);

}  // namespace hud
