#pragma once
// A 2D affine map (x' = a x + c y + tx, y' = b x + d y + ty): translation,
// rotation about z and scale, composed parent * child.
#include <cmath>
#include <numbers>

#include "engine/gfx/math.hpp"

namespace engine::scene {

struct Affine2D {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    // Scale first, then rotate (degrees, counter-clockwise in y-up space), then move.
    static Affine2D Trs(gfx::Vec2 position, float degrees, gfx::Vec2 scale) {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
    }

    constexpr gfx::Vec2 Apply(gfx::Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr float Determinant() const { return a * d - b * c; }
    constexpr bool IsInvertible() const { return Determinant() != 0; }

    // Only meaningful when IsInvertible().
    constexpr Affine2D Inverse() const {
        const float det = Determinant();
        const float ia = d / det;
        const float ib = -b / det;
        const float ic = -c / det;
        const float id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    friend constexpr Affine2D operator*(const Affine2D& m, const Affine2D& n) {
        return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b, m.a * n.c + m.c * n.d,
                m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
    }
};

}  // namespace engine::scene
