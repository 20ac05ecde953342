/*
 * Compares the screen's height factor with the last one handed out and returns nothing while they
 * are nearly equal.
 */
#include "game/frame/screen/height_increase_tracker.hpp"

#include <algorithm>
#include <cmath>

#include "game/frame/screen/aspect_ratio_helper.hpp"

namespace screen {

std::optional<float> HeightIncreaseTracker::Next(const engine::scene::Screen& screen) {
    const auto factor = AspectRatioHelper::HeightIncreaseFactor(screen);
    if (!factor || std::abs(*factor - _previousHeightIncreaseFactor) < KFloatEpsilon) return std::nullopt;
    // The floor keeps wide screens from shrinking the layout: 0.75 becomes 1.
    _previousHeightIncreaseFactor = std::max(*factor, 1.0f);
    return _previousHeightIncreaseFactor;
}

}  // namespace screen
