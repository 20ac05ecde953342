#pragma once
// The look of each chapter's full-screen pictures: a palette that drifts from a
// morning to an evening mood over the chapter's seven levels, and the motif drawn
// into it (fern fronds, flowers, crystals, or a mix for the welcome pictures).
#include <array>

#include "engine/assets/seeded_random.hpp"
#include "engine/assets/shape.hpp"
#include "engine/gfx/color.hpp"

namespace engine::assets {

enum class Motif { Ferns, Flowers, Crystals, Mixed };

struct SceneryTheme {
    gfx::Color sky;                    // top of the gradient
    gfx::Color horizon;                // its middle
    gfx::Color ground;                 // its bottom
    gfx::Color glow;                   // the soft light behind everything
    gfx::Color far;                    // distant silhouettes
    gfx::Color near;                   // silhouettes in front
    std::array<gfx::Color, 3> lights;  // bokeh and sparkles
    Motif motif;
};

constexpr int KChapters = 3;
constexpr int KLevelsPerChapter = 7;

// Chapter 0 is the welcome look; levelIndex 0..6 a level, -1 the chapter as a whole.
SceneryTheme ThemeFor(int chapter, int levelIndex);

// One silhouette of the motif standing on `base`, about `size` tall, leaning by
// `angle` radians (0 is upright).
Shape MotifShape(Motif motif, SeededRandom& random, gfx::Vec2 base, float size, float angle);
// A small loose piece of the motif (a leaf, a petal, a shard) floating at `center`.
Shape FloatingPiece(Motif motif, SeededRandom& random, gfx::Vec2 center, float size);

}  // namespace engine::assets
