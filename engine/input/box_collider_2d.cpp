/*
 * Compares the point's distance from the centre with half the size, edges included.
 */
#include "engine/input/box_collider_2d.hpp"

#include <cmath>

namespace engine::input {

bool BoxCollider2D::ContainsLocal(gfx::Vec2 local) const {
    return std::abs(local.x) <= size.x / 2 && std::abs(local.y) <= size.y / 2;
}

}  // namespace engine::input
