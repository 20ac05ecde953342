#pragma once

namespace engine::tween {

// How a looping tween begins its next loop: from the start again, or back and forth.
enum class LoopType { Restart, Yoyo };

}  // namespace engine::tween
