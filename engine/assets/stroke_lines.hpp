#pragma once
// Polylines for the art kit's stroked glyphs (digits, words), in glyph units.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/gfx/math.hpp"

namespace engine::assets {

using StrokeLine = std::vector<gfx::Vec2>;

// An arc of an ellipse; angles in degrees, 0 right, 90 down.
inline StrokeLine Arc(gfx::Vec2 center, float rx, float ry, float from, float to) {
    StrokeLine line;
    const int steps = std::max(2, static_cast<int>(std::abs(to - from) / 12));
    for (int i = 0; i <= steps; ++i) {
        const float a =
            (from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)) * std::numbers::pi_v<float> / 180;
        line.push_back({center.x + rx * std::cos(a), center.y + ry * std::sin(a)});
    }
    return line;
}

inline StrokeLine Join(StrokeLine a, const StrokeLine& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace engine::assets
