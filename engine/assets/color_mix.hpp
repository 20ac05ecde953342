#pragma once
// Shades and tints for the art kit's palettes.
#include "engine/gfx/color.hpp"

namespace engine::assets {

// Towards black by `amount` (0..1), alpha kept.
constexpr gfx::Color Darker(gfx::Color c, float amount) {
    return {c.r * (1 - amount), c.g * (1 - amount), c.b * (1 - amount), c.a};
}
// Towards white by `amount` (0..1), alpha kept.
constexpr gfx::Color Lighter(gfx::Color c, float amount) {
    return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
}

}  // namespace engine::assets
