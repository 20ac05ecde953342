#pragma once
#include <optional>

#include "engine/scene/screen.hpp"

namespace screen {

// The per-frame step every fitter shares: the factor to apply when the screen's
// height factor has moved by the epsilon or more since the last one applied.
// Screens as wide as 9:16 or wider keep the authored size (factor 1).
class HeightIncreaseTracker final {
public:
    static constexpr float KFloatEpsilon = 0.01f;

    explicit HeightIncreaseTracker(float previousHeightIncreaseFactor)
        : _previousHeightIncreaseFactor(previousHeightIncreaseFactor) {}

    // Nothing when there is nothing to apply this frame.
    std::optional<float> Next(const engine::scene::Screen& screen);

private:
    float _previousHeightIncreaseFactor;
};

}  // namespace screen
