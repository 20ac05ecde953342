#pragma once
// What fills a shape: one colour, a linear gradient between two points or a radial
// gradient from a centre, in the same units as the shapes.
#include <algorithm>

#include "engine/gfx/color.hpp"
#include "engine/gfx/math.hpp"

namespace engine::assets {

class Paint final {
public:
    static Paint Solid(gfx::Color color) { return Paint(Kind::Solid, color, color, {}, {}, 1); }
    static Paint Linear(gfx::Vec2 from, gfx::Color fromColor, gfx::Vec2 to, gfx::Color toColor) {
        const gfx::Vec2 d = to - from;
        return Paint(Kind::Linear, fromColor, toColor, from, d / std::max(d.x * d.x + d.y * d.y, 1e-6f), 1);
    }
    static Paint Radial(gfx::Vec2 center, float radius, gfx::Color inner, gfx::Color outer) {
        return Paint(Kind::Radial, inner, outer, center, {}, 1 / std::max(radius, 1e-6f));
    }

    gfx::Color At(gfx::Vec2 p) const {
        switch (_kind) {
            case Kind::Solid: return _from;
            case Kind::Linear: {
                const gfx::Vec2 d = p - _origin;
                return gfx::Lerp(_from, _to, std::clamp(d.x * _step.x + d.y * _step.y, 0.0f, 1.0f));
            }
            case Kind::Radial: return gfx::Lerp(_from, _to, std::min((p - _origin).Length() * _inverseRadius, 1.0f));
        }
        return _from;
    }
    bool IsSolid() const { return _kind == Kind::Solid; }

private:
    enum class Kind { Solid, Linear, Radial };
    Paint(Kind kind, gfx::Color from, gfx::Color to, gfx::Vec2 origin, gfx::Vec2 step, float inverseRadius)
        : _kind(kind), _from(from), _to(to), _origin(origin), _step(step), _inverseRadius(inverseRadius) {}

    Kind _kind;
    gfx::Color _from;
    gfx::Color _to;
    gfx::Vec2 _origin;
    gfx::Vec2 _step;  // the gradient direction divided by its squared length
    float _inverseRadius;
};

}  // namespace engine::assets
