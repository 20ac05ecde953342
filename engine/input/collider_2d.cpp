/*
 * Takes the world point into node space, ignoring z, and subtracts the offset before asking the
 * shape.
 */
#include "engine/input/collider_2d.hpp"

#include "engine/scene/node.hpp"

namespace engine::input {

bool Collider2D::OverlapPoint(gfx::Vec3 world) const {
    const scene::Affine2D matrix = GetNode().GetTransform().WorldMatrix();
    if (!matrix.IsInvertible()) return false;
    return ContainsLocal(matrix.Inverse().Apply(world.XY()) - offset);
}

}  // namespace engine::input
