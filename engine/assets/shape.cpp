/*
 * Builds shapes as functions returning a signed distance, each paired with a rectangle that
 * encloses the inside. Basic shapes capture their measures by value and combined ones capture
 * copies of their parts' functions, so a Shape does not depend on the shapes it was made from.
 * Leaf, Star and Regular have no formula of their own but are put together from circles and
 * polygons. A rectangle may be larger than needed but never too small, since Union uses it to
 * decide which part it can skip.
 */
#include "engine/assets/shape.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace engine::assets {

using gfx::Rect;
using gfx::Vec2;

namespace {

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 pa = p - a;
    const Vec2 ba = b - a;
    const float lengthSquared = Dot(ba, ba);
    // The share of the way from a to b that is closest to p, held within the segment. With a = (0,
    // 0) and b = (10, 0), p = (3, 4) gives 0.3 and distance 4, while (13, 4) is held at 1 and
    // gives 5. A segment of no length counts as the point a.
    const float t = lengthSquared > 0 ? std::clamp(Dot(pa, ba) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return (pa - ba * t).Length();
}

// Needs at least one point, because the extremes start out inverted and the first point sets them.
Rect BoundsOf(const std::vector<Vec2>& points, float margin) {
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (Vec2 p : points) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return {minX - margin, minY - margin, maxX - minX + 2 * margin, maxY - minY + 2 * margin};
}

// The distance from p to the rectangle, 0 inside.
float BoxDistance(Vec2 p, const Rect& r) {
    // At most one of the outer terms is positive. For a rectangle from 10 to 30, x = 4 gives 6, x
    // = 35 gives 5 and anything between gives 0.
    const float dx = std::max({r.x - p.x, 0.0f, p.x - r.x - r.width});
    const float dy = std::max({r.y - p.y, 0.0f, p.y - r.y - r.height});
    return std::sqrt(dx * dx + dy * dy);
}

Rect Grow(Rect r, float amount) { return {r.x - amount, r.y - amount, r.width + 2 * amount, r.height + 2 * amount}; }

Rect Join(Rect a, Rect b) {
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

// Rectangles that lie apart give a size of 0 rather than a negative one.
Rect Overlap(Rect a, Rect b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::max(0.0f, std::min(a.x + a.width, b.x + b.width) - x),
            std::max(0.0f, std::min(a.y + a.height, b.y + b.height) - y)};
}

}  // namespace

// Sine goes with x and cosine with minus y, so angle 0 is straight up and a quarter turn points
// right.
Vec2 Polar(Vec2 center, float radius, float angle) {
    return {center.x + radius * std::sin(angle), center.y - radius * std::cos(angle)};
}

Shape Shape::Circle(Vec2 center, float radius) {
    return Shape([=](Vec2 p) { return (p - center).Length() - radius; },
                 {center.x - radius, center.y - radius, 2 * radius, 2 * radius});
}

Shape Shape::Ellipse(Vec2 center, Vec2 radii) {
    // The scaled-circle distance, corrected by the gradient length: close enough
    // near the edge, which is all anti-aliasing needs.
    return Shape(
        [=](Vec2 p) {
            const Vec2 q{(p.x - center.x) / radii.x, (p.y - center.y) / radii.y};
            const float k0 = q.Length();
            const float k1 = Vec2{q.x / radii.x, q.y / radii.y}.Length();
            // At the centre both lengths are 0, so the smaller radius is returned instead of
            // dividing. With radii (4, 2) and p 6 to the right, k0 is 1.5, k1 is 0.375 and the
            // distance is 1.5 * 0.5 / 0.375 = 2.
            return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(radii.x, radii.y);
        },
        {center.x - radii.x, center.y - radii.y, 2 * radii.x, 2 * radii.y});
}

Shape Shape::RoundedBox(Vec2 center, Vec2 halfSize, float cornerRadius, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    // A turned box gets a square around its half diagonal, which holds the corners at any angle.
    const float extent = std::abs(angle) > 0 ? halfSize.Length() : 0;
    const Rect bounds = extent > 0 ? Rect{center.x - extent, center.y - extent, 2 * extent, 2 * extent}
                                   : Rect{center.x - halfSize.x, center.y - halfSize.y, 2 * halfSize.x, 2 * halfSize.y};
    // A larger radius would not fit the shorter side, so it is limited; equal to the half height,
    // it makes a pill.
    const float r = std::min({cornerRadius, halfSize.x, halfSize.y});
    return Shape(
        [=](Vec2 p) {
            const Vec2 d = p - center;
            // Turns p back into the box's own axes and folds it into one quarter, so a single
            // corner stands for all four.
            const Vec2 local{std::abs(d.x * c + d.y * s), std::abs(-d.x * s + d.y * c)};
            const Vec2 q{local.x - halfSize.x + r, local.y - halfSize.y + r};
            const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
            // The first term measures past the corner, the second is the depth inside. For half
            // size (10, 6) and r = 2, the point (11, 8) has q = (3, 4) and distance 5 - 2 = 3; the
            // centre gets -4 - 2 = -6.
            return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - r;
        },
        bounds);
}

Shape Shape::Polygon(std::vector<Vec2> points) {
    // Has to be computed before the lambda below moves the points away.
    const Rect bounds = BoundsOf(points, 0);
    return Shape(
        [points = std::move(points)](Vec2 p) {
            float best = std::numeric_limits<float>::max();
            bool inside = false;
            // j starts at the last corner, so the closing edge is included without repeating the
            // first point.
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const Vec2 a = points[i], b = points[j];
                best = std::min(best, SegmentDistance(p, a, b));
                // Counts the edges crossed to the right of p. The same strict comparison at both
                // ends counts a shared corner once and rules out level edges, so the division is
                // never by zero.
                if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
            }
            return inside ? -best : best;
        },
        bounds);
}

Shape Shape::Stroke(std::vector<Vec2> points, float width) {
    const float half = width / 2;
    const Rect bounds = BoundsOf(points, half);
    return Shape(
        [points = std::move(points), half](Vec2 p) {
            float best = std::numeric_limits<float>::max();
            // A single point has no segment, so it is drawn as a round dot.
            if (points.size() == 1) best = (p - points[0]).Length();
            for (size_t i = 1; i < points.size(); ++i)
                best = std::min(best, SegmentDistance(p, points[i - 1], points[i]));
            return best - half;
        },
        bounds);
}

Shape Shape::Leaf(Vec2 base, Vec2 tip, float width) {
    // Two circular arcs meeting at both ends: a vesica, the classic leaf outline.
    const Vec2 axis = tip - base;
    const float length = axis.Length();
    const float halfWidth = width / 2;
    // The radius of an arc that spans `length` and bulges by half the width. Length 8 and width 4
    // give (16 + 4) / 4 = 5, with the centres 3 to either side. The width must be above 0 and base
    // and tip must differ.
    const float radius = (length * length / 4 + halfWidth * halfWidth) / (2 * halfWidth);
    const Vec2 middle = base + axis * 0.5f;
    const Vec2 normal = Vec2{-axis.y, axis.x} / length;
    const float offset = radius - halfWidth;
    return Circle(middle + normal * offset, radius).Intersect(Circle(middle - normal * offset, radius));
}

Shape Shape::Star(Vec2 center, int points, float outerRadius, float innerRadius, float angle) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 2 * points; ++i) {
        // Tips and notches alternate, half a tip's spacing apart: 36 degrees for five tips.
        const float a = angle + static_cast<float>(i) * std::numbers::pi_v<float> / static_cast<float>(points);
        const float r = i % 2 == 0 ? outerRadius : innerRadius;
        corners.push_back(Polar(center, r, a));
    }
    return Polygon(std::move(corners));
}

Shape Shape::Regular(Vec2 center, int sides, float radius, float angle) {
    std::vector<Vec2> corners;
    for (int i = 0; i < sides; ++i) {
        const float a = angle + static_cast<float>(i) * 2 * std::numbers::pi_v<float> / static_cast<float>(sides);
        corners.push_back(Polar(center, radius, a));
    }
    return Polygon(std::move(corners));
}

Shape Shape::Union(const Shape& other) const {
    // Outside a part's bounds, the distance to them is a lower bound of the distance
    // to the part, so a part that cannot come nearer than the best so far is not
    // evaluated: this keeps shapes made of many pieces cheap over large pictures.
    return Shape(
        [a = _distance, aBounds = _bounds, b = other._distance, bBounds = other._bounds](Vec2 p) {
            const float aBox = BoxDistance(p, aBounds), bBox = BoxDistance(p, bBounds);
            const bool aFirst = aBox <= bBox;
            const float first = aFirst ? a(p) : b(p);
            const float secondBox = aFirst ? bBox : aBox;
            // A box distance of 0 means p lies within the bounds, where the second part may be
            // deeper inside than the first, so it is evaluated then. With first = 5 and the second
            // box 8 away, 5 is the answer already.
            if (secondBox > 0 && secondBox >= first) return first;
            return std::min(first, aFirst ? b(p) : a(p));
        },
        Join(_bounds, other._bounds));
}

Shape Shape::Subtract(const Shape& other) const {
    // Negating the distance swaps inside and outside. Cutting away never enlarges a shape, so the
    // bounds can stay.
    return Shape([a = _distance, b = other._distance](Vec2 p) { return std::max(a(p), -b(p)); }, _bounds);
}

Shape Shape::Intersect(const Shape& other) const {
    return Shape([a = _distance, b = other._distance](Vec2 p) { return std::max(a(p), b(p)); },
                 Overlap(_bounds, other._bounds));
}

Shape Shape::Grown(float amount) const {
    // A negative amount leaves the bounds as they are, which still hold the smaller shape.
    return Shape([a = _distance, amount](Vec2 p) { return a(p) - amount; }, Grow(_bounds, std::max(amount, 0.0f)));
}

Shape Shape::Outline(float width) const {
    // Half the width lies on each side of the edge: with width 4, a point 1.5 inside gets 1.5 - 2
    // = -0.5 and belongs to the band.
    return Shape([a = _distance, half = width / 2](Vec2 p) { return std::abs(a(p)) - half; }, Grow(_bounds, width / 2));
}

Shape Shape::Moved(Vec2 offset) const {
    // Moving the shape one way is the same as sampling the original the other way.
    return Shape([a = _distance, offset](Vec2 p) { return a(p - offset); },
                 {_bounds.x + offset.x, _bounds.y + offset.y, _bounds.width, _bounds.height});
}

}  // namespace engine::assets
