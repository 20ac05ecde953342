#pragma once
// A value drawn uniformly between two bounds each time a particle is born; equal
// bounds give a constant.
#include "engine/gfx/color.hpp"

namespace engine::ui {

struct FloatBetween {
    float min = 0;
    float max = 0;
    constexpr FloatBetween() = default;
    constexpr FloatBetween(float value) : min(value), max(value) {}
    constexpr FloatBetween(float low, float high) : min(low), max(high) {}
    constexpr float At(float t) const { return min + (max - min) * t; }
};

struct ColorBetween {
    gfx::Color min = gfx::Color::White();
    gfx::Color max = gfx::Color::White();
    constexpr ColorBetween() = default;
    constexpr ColorBetween(gfx::Color value) : min(value), max(value) {}
    constexpr ColorBetween(gfx::Color low, gfx::Color high) : min(low), max(high) {}
    constexpr gfx::Color At(float t) const { return gfx::Lerp(min, max, t); }
};

}  // namespace engine::ui
