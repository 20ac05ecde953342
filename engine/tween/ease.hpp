#pragma once
// Ease curves: map a tween's linear progress t in [0, 1] to the eased progress.
// Every curve starts at 0 and ends at 1; the Back curves overshoot in between by an
// amount set by `overshoot`.
namespace engine::tween {

enum class Ease { Linear, InSine, OutSine, InOutSine, InCubic, OutQuad, InBack, OutBack, InOutBack };

// The new tween's ease; sequences start Linear instead (their ease warps the timing
// of everything inside them).
inline constexpr Ease KDefaultEase = Ease::OutQuad;
inline constexpr double KDefaultOvershoot = 1.70158;

double Evaluate(Ease ease, double t, double overshoot = KDefaultOvershoot);

}  // namespace engine::tween
