#pragma once
// A polyline of constant width, drawn in the world. Positions are world positions,
// or relative to the node's transform when `useWorldSpace` is false.
#include <string>
#include <vector>

#include "engine/gfx/color.hpp"
#include "engine/gfx/math.hpp"
#include "engine/scene/component.hpp"

namespace engine::ui {

class LineRenderer final : public scene::Component {
public:
    std::vector<gfx::Vec3> positions;
    bool useWorldSpace = true;
    float width = 0.1f;  // world units
    gfx::Color color = gfx::Color::White();
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    void SetPositions(std::vector<gfx::Vec3> points) { positions = std::move(points); }
    int PositionCount() const { return static_cast<int>(positions.size()); }
};

}  // namespace engine::ui
