/*
 * Computes each curve from a closed formula in t, with no clamping, so a t outside [0, 1] follows
 * the same formula further.
 */
#include "engine/tween/ease.hpp"

#include <cmath>
#include <numbers>

namespace engine::tween {

double Evaluate(Ease ease, double t, double overshoot) {
    constexpr double kHalfPi = std::numbers::pi / 2;
    const double s = overshoot;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi)) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutQuad: return t * (2 - t);
        // Dips below 0 first: at t = 0.5 with s = 1.70158 it gives 0.25 * (1.35079 - 1.70158),
        // about -0.088.
        case Ease::InBack: return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            // Shifting t to end at 0 makes this InBack turned around: 1 - InBack(1 - t).
            const double u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            // The in-out form overshoots on both ends by the conventional larger factor.
            const double k = s * 1.525;
            const double u = 2 * t;
            if (u < 1) return u * u * ((k + 1) * u - k) / 2;
            const double v = u - 2;
            return (v * v * ((k + 1) * v + k) + 2) / 2;
        }
    }
    return t;
}

}  // namespace engine::tween
