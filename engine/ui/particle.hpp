#pragma once
// One live particle, as the renderer reads it.
#include "engine/gfx/color.hpp"
#include "engine/gfx/math.hpp"

namespace engine::ui {

struct Particle {
    gfx::Vec3 position;  // in the system's simulation space
    gfx::Vec3 velocity;  // units per second
    float age = 0;       // seconds since birth
    float lifetime = 1;  // dies when age reaches it
    float size = 1;      // world units across
    gfx::Color startColor;
    gfx::Color color;    // start colour with the lifetime fade applied

    float NormalizedAge() const { return lifetime > 0 ? age / lifetime : 1; }
};

}  // namespace engine::ui
