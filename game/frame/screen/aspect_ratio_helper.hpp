#pragma once
#include <optional>

#include "engine/scene/screen.hpp"

namespace screen {

// The game is laid out for a portrait 9:16 screen. A taller screen shows more
// height at the same width: everything fitted grows in height by HeightIncreaseFactor.
struct AspectRatioHelper final {
    AspectRatioHelper() = delete;

    static constexpr float KMinimumAspectRatio = 0.5625f;
    // The screen reports a minimised window as a single pixel: nothing to fit then.
    static constexpr int KMinimumWindowPixels = 2;

    static constexpr float MinimumAspectRatio() { return KMinimumAspectRatio; }
    // Width / height; nothing for a window without area.
    static std::optional<float> AspectRatio(const engine::scene::Screen& screen);
    // 0.5625 / AspectRatio: above 1 on screens taller than 9:16.
    static std::optional<float> HeightIncreaseFactor(const engine::scene::Screen& screen);
};

}  // namespace screen
