#pragma once
// A filled 2D shape as a signed distance: negative inside, positive outside, in
// the units of the points that made it. Canvases turn the distance into
// anti-aliased coverage, so every shape gets smooth edges and can be grown,
// shrunk (outlines, shadows) and combined without extra code.
#include <functional>
#include <vector>

#include "engine/gfx/math.hpp"

namespace engine::assets {

// The point `radius` from `center` at `angle` radians clockwise from straight up
// (pictures are drawn y down).
gfx::Vec2 Polar(gfx::Vec2 center, float radius, float angle);

class Shape final {
public:
    static Shape Circle(gfx::Vec2 center, float radius);
    static Shape Ellipse(gfx::Vec2 center, gfx::Vec2 radii);
    // A box of the given half size with rounded corners, turned by `angle` radians.
    static Shape RoundedBox(gfx::Vec2 center, gfx::Vec2 halfSize, float cornerRadius, float angle = 0);
    // Any simple polygon (even-odd rule).
    static Shape Polygon(std::vector<gfx::Vec2> points);
    // A line through the points with round caps and joins.
    static Shape Stroke(std::vector<gfx::Vec2> points, float width);
    // A pointed leaf or petal from `base` to `tip`, `width` across at its widest.
    static Shape Leaf(gfx::Vec2 base, gfx::Vec2 tip, float width);
    // A star with `points` tips between the two radii, the first tip at `angle`.
    static Shape Star(gfx::Vec2 center, int points, float outerRadius, float innerRadius, float angle = 0);
    // A regular polygon with `sides` corners, the first at `angle`.
    static Shape Regular(gfx::Vec2 center, int sides, float radius, float angle = 0);

    float Distance(gfx::Vec2 p) const { return _distance(p); }
    // A rectangle that holds every point with a negative distance.
    const gfx::Rect& Bounds() const { return _bounds; }

    Shape Union(const Shape& other) const;
    Shape Subtract(const Shape& other) const;
    Shape Intersect(const Shape& other) const;
    // Grows the shape by `amount` (shrinks it when negative).
    Shape Grown(float amount) const;
    // The band of `width` around the shape's edge.
    Shape Outline(float width) const;
    Shape Moved(gfx::Vec2 offset) const;

private:
    Shape(std::function<float(gfx::Vec2)> distance, gfx::Rect bounds)
        : _distance(std::move(distance)), _bounds(bounds) {}

    std::function<float(gfx::Vec2)> _distance;
    gfx::Rect _bounds;
};

}  // namespace engine::assets
