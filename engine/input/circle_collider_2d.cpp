/*
 * Compares squared distances, which needs no square root; the rim counts as inside.
 */
#include "engine/input/circle_collider_2d.hpp"

namespace engine::input {

bool CircleCollider2D::ContainsLocal(gfx::Vec2 local) const { return local.x * local.x + local.y * local.y <= radius * radius; }

}  // namespace engine::input
