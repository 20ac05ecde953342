/*
 * Computes the window's shape and the resulting height factor, passing on an empty result when
 * either side is below the minimum.
 */
#include "game/frame/screen/aspect_ratio_helper.hpp"

namespace screen {

std::optional<float> AspectRatioHelper::AspectRatio(const engine::scene::Screen& screen) {
    if (screen.Width() < KMinimumWindowPixels || screen.Height() < KMinimumWindowPixels) return std::nullopt;
    return static_cast<float>(screen.Width()) / static_cast<float>(screen.Height());
}

std::optional<float> AspectRatioHelper::HeightIncreaseFactor(const engine::scene::Screen& screen) {
    const auto ratio = AspectRatio(screen);
    if (!ratio) return std::nullopt;
    // A 1080 by 2400 screen has a ratio of 0.45, giving a factor of 1.25.
    return KMinimumAspectRatio / *ratio;
}

}  // namespace screen
