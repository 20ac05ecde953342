#pragma once
// What a value tween needs of its type: blending two values and adding an offset
// (relative tweens). Arithmetic types and the gfx vectors work through their
// operators; Color, which has none, is spelled out. Specialise for other types.
#include "engine/gfx/color.hpp"

namespace engine::tween {

template <class T>
struct TweenValue {
    static T Lerp(const T& from, const T& to, float t) { return from + (to - from) * t; }
    static T Add(const T& value, const T& offset) { return value + offset; }
};

template <>
struct TweenValue<gfx::Color> {
    static gfx::Color Lerp(const gfx::Color& from, const gfx::Color& to, float t) { return gfx::Lerp(from, to, t); }
    static gfx::Color Add(const gfx::Color& value, const gfx::Color& offset) {
        return {value.r + offset.r, value.g + offset.g, value.b + offset.b, value.a + offset.a};
    }
};

}  // namespace engine::tween
