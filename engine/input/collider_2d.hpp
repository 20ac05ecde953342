#pragma once
// A shape in the world that the pointer can hit, in its node's local space (so it
// moves, scales and turns with the node).
#include "engine/gfx/math.hpp"
#include "engine/scene/component.hpp"

namespace engine::input {

class Collider2D : public scene::Component {
public:
    gfx::Vec2 offset;  // of the shape's centre, local units

    // Whether `world` lies inside the shape; false when the node's scale is zero.
    bool OverlapPoint(gfx::Vec3 world) const;

protected:
    virtual bool ContainsLocal(gfx::Vec2 local) const = 0;
};

}  // namespace engine::input
