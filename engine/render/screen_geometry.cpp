/*
 * Projects draw entries onto the screen. WorldSpriteQuad carries a sprite's local corners through
 * its transform and the camera, QuadToSpriteDraw reduces such a quad to an upright rectangle with
 * a turn and a mirror, and EntryScreenRect wraps the same corners, or a line's points, in a
 * bounding box. Nothing is kept between calls.
 */
#include "engine/render/screen_geometry.hpp"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/scene/camera.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/ui/line_renderer.hpp"
#include "engine/ui/particle_system.hpp"
#include "engine/ui/sprite_renderer.hpp"

namespace engine::render {

// Corners are laid out around the pivot, so the transform's origin falls on it: size 100x50 with
// pivot (0.5, 0) spans x -50 to 50 and y 0 to 50. The matrix is two-dimensional, so depth for the
// camera comes from the node's position.
Quad WorldSpriteQuad(const ui::SpriteRenderer& renderer, const scene::Camera& camera) {
    const gfx::Vec2 size = renderer.Size();
    const gfx::Vec2 pivot = renderer.sprite.pivot;
    const float left = -pivot.x * size.x;
    const float right = (1 - pivot.x) * size.x;
    const float bottom = -pivot.y * size.y;
    const float top = (1 - pivot.y) * size.y;
    const scene::Transform& transform = renderer.GetNode().GetTransform();
    const float z = transform.Position().z;
    const scene::Affine2D world = transform.WorldMatrix();
    auto toScreen = [&](gfx::Vec2 local) {
        const gfx::Vec2 at = world.Apply(local);
        return camera.WorldToScreenPoint(gfx::Vec3(at.x, at.y, z));
    };
    return {toScreen({left, bottom}), toScreen({left, top}), toScreen({right, top}), toScreen({right, bottom})};
}

// Expects the corner order of Quad and opposite sides that are parallel; the centre is the
// midpoint of one diagonal, and the two edge lengths become the size.
SpriteDraw QuadToSpriteDraw(const Quad& quad, gfx::Color tint) {
    const gfx::Vec2 across = quad[3] - quad[0];  // lower-left to lower-right
    const gfx::Vec2 up = quad[1] - quad[0];      // lower-left to upper-left
    const float width = across.Length();
    const float height = up.Length();
    const gfx::Vec2 center = (quad[0] + quad[2]) / 2;
    SpriteDraw draw;
    draw.dest = {center.x - width / 2, center.y - height / 2, width, height};
    draw.center = {width / 2, height / 2};
    draw.tint = tint;
    // Upright on a y-down screen, `up` points to negative y and the cross product
    // is negative; a positive one means the picture is mirrored.
    draw.flipX = across.x * up.y - across.y * up.x > 0;
    // A mirrored quad has its lower edge running backwards, so the edge is reversed before the
    // angle is taken. With across (-10, 0) and up (0, -10) the cross product is 100: flipX is set
    // and the angle is 0, where the raw edge would give 180 and turn the picture upside down.
    const gfx::Vec2 direction = draw.flipX ? gfx::Vec2{-across.x, -across.y} : across;
    draw.angleDegrees = std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>;
    // Rounding noise is snapped to exact zero because SdlPainter::DrawSprite takes its plain copy
    // path on an exact comparison with 0.
    if (std::abs(draw.angleDegrees) < 1e-3f) draw.angleDegrees = 0;
    return draw;
}

gfx::Rect EntryScreenRect(const DrawEntry& entry) {
    const scene::Node& node = *entry.node;
    if (entry.kind == DrawEntryKind::Ui) return scene::RectTransform::ScreenRectOf(node);
    if (entry.kind == DrawEntryKind::CameraClear || !entry.camera) return {};
    if (const auto* sprite = node.GetComponent<ui::SpriteRenderer>()) {
        const Quad quad = WorldSpriteQuad(*sprite, *entry.camera);
        return gfx::BoundingBox(quad);
    }
    if (const auto* line = node.GetComponent<ui::LineRenderer>()) {
        std::vector<gfx::Vec2> points;
        for (gfx::Vec3 position : line->positions) {
            const gfx::Vec3 world = line->useWorldSpace ? position : node.GetTransform().TransformPoint(position);
            points.push_back(entry.camera->WorldToScreenPoint(world));
        }
        return gfx::BoundingBox(points);
    }
    // An entry with neither a sprite nor a line has no extent here, just the point where its node
    // lands.
    const gfx::Vec2 at = entry.camera->WorldToScreenPoint(node.GetTransform().Position());
    return {at.x, at.y, 0, 0};
}

}  // namespace engine::render
