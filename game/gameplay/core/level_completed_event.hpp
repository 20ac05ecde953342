#pragma once

namespace hud {

// Published once per won level, when the goal shown on the HUD is full; the
// level-won panel takes the level over from here.
struct LevelCompletedEvent {};

}  // namespace hud
