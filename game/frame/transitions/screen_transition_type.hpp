#pragma once

namespace transitions {

// The cover that is up or going up.
enum class ScreenTransitionType { None = 0, Black = 1, Clouds = 2 };

}  // namespace transitions
