#pragma once

namespace engine::tween {

// Which clock a tween follows: the game's scaled time (stands still while paused) or
// real, unscaled time (menus keep animating while the game is paused).
enum class UpdateType { Scaled, Unscaled };

}  // namespace engine::tween
