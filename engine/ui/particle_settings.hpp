#pragma once
// What a particle system emits and how its particles move, the values a template
// author would set.
#include <cstdint>
#include <vector>

#include "engine/gfx/math.hpp"
#include "engine/ui/value_range.hpp"

namespace engine::ui {

// Local: particles move with the system's node. World: once born they stay where
// they were emitted, whatever the node does.
enum class SimulationSpace { Local, World };

struct ParticleBurst {
    float time = 0;  // seconds into the cycle, 0 to the duration
    int count = 0;
};

struct ParticleSettings {
    float duration = 5;   // one cycle, seconds
    bool looping = true;  // a non-looping system stops emitting after one cycle
    float rateOverTime = 10;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    FloatBetween startLifetime = 5;
    FloatBetween startSpeed = 5;
    FloatBetween startSize = 1;
    ColorBetween startColor;
    // Particles leave in a direction drawn within this angle around +y.
    float spreadDegrees = 360;
    gfx::Vec2 gravity;  // units per second squared
    // Alpha multiplier over each particle's life: the first value at birth, the
    // second at death, linear between.
    float alphaAtBirth = 1;
    float alphaAtDeath = 1;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    bool trails = false;  // the renderer draws a trail behind each particle
    int maxParticles = 1000;
    bool useUnscaledTime = false;
    uint32_t seed = 1;  // every Play draws the same particles again
};

}  // namespace engine::ui
