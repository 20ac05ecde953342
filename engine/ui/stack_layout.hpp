#pragma once
// The arithmetic of layout groups: sizes placed one after another along an axis
// inside a box (y down), with padding, spacing between neighbours and alignment of
// the whole stack in the box and of each item across the axis.
#include <vector>

#include "engine/gfx/math.hpp"
#include "engine/ui/alignment.hpp"

namespace engine::ui {

enum class LayoutAxis { Horizontal, Vertical };

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

struct StackSettings {
    LayoutAxis axis = LayoutAxis::Vertical;
    Padding padding;
    float spacing = 0;
    Alignment alignment;
};

// The box each size gets inside `box`, in order.
std::vector<gfx::Rect> StackRects(const StackSettings& settings, const std::vector<gfx::Vec2>& sizes, gfx::Rect box);
// The smallest box that holds the stack with its padding.
gfx::Vec2 StackSize(const StackSettings& settings, const std::vector<gfx::Vec2>& sizes);

}  // namespace engine::ui
