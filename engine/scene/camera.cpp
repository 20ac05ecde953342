/*
 * Converts points between world, viewport and screen space. The two viewport conversions do the
 * camera arithmetic and the screen ones build on them; world z is dropped on the way out, so the
 * way back takes it as worldZ.
 */
#include "engine/scene/camera.hpp"

#include "engine/scene/node.hpp"
#include "engine/scene/screen.hpp"

namespace engine::scene {

gfx::Vec2 Camera::ViewSize() const {
    // With orthographicSize 5 on a 1080 x 1920 screen, the height is 10 units and the width 10 *
    // 1080 / 1920 = 5.625.
    const gfx::Vec2 screen = Screen::Main().ReferenceSize();
    const float height = 2 * orthographicSize;
    return {height * screen.x / screen.y, height};
}

float Camera::PixelsPerUnit() const { return Screen::Main().ReferenceSize().y / (2 * orthographicSize); }

gfx::Vec2 Camera::WorldToViewportPoint(gfx::Vec3 world) const {
    const gfx::Vec2 size = ViewSize();
    const gfx::Vec3 centre = GetNode().GetTransform().Position();
    return {(world.x - centre.x) / size.x + 0.5f, (world.y - centre.y) / size.y + 0.5f};
}

gfx::Vec3 Camera::ViewportToWorldPoint(gfx::Vec2 viewport, float worldZ) const {
    const gfx::Vec2 size = ViewSize();
    const gfx::Vec3 centre = GetNode().GetTransform().Position();
    return {centre.x + (viewport.x - 0.5f) * size.x, centre.y + (viewport.y - 0.5f) * size.y, worldZ};
}

gfx::Vec2 Camera::WorldToScreenPoint(gfx::Vec3 world) const {
    const gfx::Vec2 viewport = WorldToViewportPoint(world);
    const gfx::Vec2 screen = Screen::Main().ReferenceSize();
    // The flip puts viewport y 1, the top edge, at screen y 0.
    return {viewport.x * screen.x, (1 - viewport.y) * screen.y};
}

gfx::Vec3 Camera::ScreenToWorldPoint(gfx::Vec2 point, float worldZ) const {
    const gfx::Vec2 screen = Screen::Main().ReferenceSize();
    return ViewportToWorldPoint({point.x / screen.x, 1 - point.y / screen.y}, worldZ);
}

}  // namespace engine::scene
