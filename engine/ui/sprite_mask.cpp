/*
 * Turns the sprite's pixel size into a world rectangle, placed by its pivot at the node's
 * position, and tests points against it.
 */
#include "engine/ui/sprite_mask.hpp"

#include <algorithm>

#include "engine/scene/node.hpp"

namespace engine::ui {

gfx::Rect SpriteMask::WorldRect() const {
    // Also keeps a zero pixels per unit out of the divisions below.
    if (!sprite.IsValid() || sprite.pixelsPerUnit <= 0) return {};
    const scene::Transform& transform = GetNode().GetTransform();
    const gfx::Vec3 scale = transform.Scale();
    const gfx::Vec3 position = transform.Position();
    const float width = static_cast<float>(sprite.rect.width) / sprite.pixelsPerUnit * scale.x;
    const float height = static_cast<float>(sprite.rect.height) / sprite.pixelsPerUnit * scale.y;
    // At x 10 with pivot 0 and width -2, left is 10 and the returned rectangle spans 8 to 10.
    const float left = position.x - sprite.pivot.x * width;
    const float bottom = position.y - sprite.pivot.y * height;
    // A negative scale mirrors the rectangle; keep it with a positive size.
    return {std::min(left, left + width), std::min(bottom, bottom + height), std::abs(width), std::abs(height)};
}

bool SpriteMask::Contains(gfx::Vec2 world) const {
    const gfx::Rect rect = WorldRect();
    // Points on the edges count as inside.
    return world.x >= rect.x && world.y >= rect.y && world.x <= rect.x + rect.width && world.y <= rect.y + rect.height;
}

}  // namespace engine::ui
