/*
 * Small value types with componentwise arithmetic, usable in constant expressions except for the
 * Length methods, which take a square root. A Vec2 turns into a Vec3 with z at 0 and XY drops z
 * again, so flat and spatial code can pass points to each other. BoundingBox gathers points into a
 * Rect, whose Contains leaves out the far edges.
 */
#pragma once
// Plain geometry shared by the scene, rendering, input and assets: 2D/3D vectors,
// rectangles and integer rectangles. World units are y-up; screen and reference
// pixels are y-down with the origin top-left.
#include <algorithm>
#include <cmath>
#include <span>

namespace engine::gfx {

struct Vec2 {
    float x = 0;
    float y = 0;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    // Componentwise scaling, not a dot product.
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed wherever a Vec3 is expected.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y) {}
    constexpr Vec2 XY() const { return {x, y}; }
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend constexpr bool operator==(Vec3, Vec3) = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

// t is not clamped, so values outside 0 to 1 extrapolate: Lerp(2, 6, 1.5) gives 8.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    // Near edges are inside and far edges outside, so a point on the border of two adjoining
    // rectangles belongs to one of them. A rectangle of zero width or height contains nothing.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    friend constexpr bool operator==(Rect, Rect) = default;
};

// The smallest rectangle holding every point; empty for no points.
constexpr Rect BoundingBox(std::span<const Vec2> points) {
    if (points.empty()) return {};
    // Starting from a real point keeps the origin out of the box: (2, 3) and (5, 7) give x 2, y 3,
    // width 3, height 4.
    Vec2 low = points.front();
    Vec2 high = points.front();
    for (Vec2 point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(RectInt, RectInt) = default;
};

}  // namespace engine::gfx
