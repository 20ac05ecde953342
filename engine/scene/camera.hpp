#pragma once
// An orthographic 2D camera looking down -z from its node's world position (its
// rotation is ignored). It shows orthographicSize world units above and below its
// centre, and as many across as the main screen's shape gives. Viewport points run
// 0..1 from the bottom-left, y up; screen points are reference pixels of the main
// screen from the top-left, y down.
// Cameras draw in ascending depth; one that does not clear draws over the one below.
// Each draws the world renderers of the layers its culling mask holds.
#include "engine/gfx/color.hpp"
#include "engine/gfx/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/culling_mask.hpp"

namespace engine::scene {

class Camera final : public Component {
public:
    float orthographicSize = 5;
    bool enabled = true;
    gfx::Color backgroundColor = gfx::Color::Black();
    bool clearsBackground = true;
    int depth = 0;
    CullingMask cullingMask = CullingMask::Everything();

    // World units visible across the screen width and height.
    gfx::Vec2 ViewSize() const;
    // Reference pixels one world unit spans on screen.
    float PixelsPerUnit() const;
    gfx::Vec2 WorldToViewportPoint(gfx::Vec3 world) const;
    gfx::Vec3 ViewportToWorldPoint(gfx::Vec2 viewport, float worldZ = 0) const;
    gfx::Vec2 WorldToScreenPoint(gfx::Vec3 world) const;
    gfx::Vec3 ScreenToWorldPoint(gfx::Vec2 screen, float worldZ = 0) const;
};

}  // namespace engine::scene
