#include "engine/ui/stack_layout.hpp"

#include <algorithm>

namespace engine::ui {

gfx::Vec2 StackSize(const StackSpec& spec, const std::vector<gfx::Vec2>& sizes) {
    float along = 0;
    float across = 0;
    const bool vertical = spec.axis == LayoutAxis::Vertical;
    for (const gfx::Vec2& size : sizes) {
        along += vertical ? size.y : size.x;
        across = std::max(across, vertical ? size.x : size.y);
    }
    if (sizes.size() > 1) along += spec.spacing * static_cast<float>(sizes.size() - 1);
    const float horizontalPadding = spec.padding.left + spec.padding.right;
    const float verticalPadding = spec.padding.top + spec.padding.bottom;
    return vertical ? gfx::Vec2{across + horizontalPadding, along + verticalPadding}
                    : gfx::Vec2{along + horizontalPadding, across + verticalPadding};
}

std::vector<gfx::Rect> StackRects(const StackSpec& spec, const std::vector<gfx::Vec2>& sizes, gfx::Rect box) {
    const gfx::Rect inner{box.x + spec.padding.left, box.y + spec.padding.top,
                          box.width - spec.padding.left - spec.padding.right,
                          box.height - spec.padding.top - spec.padding.bottom};
    const gfx::Vec2 total = StackSize(spec, sizes);
    const gfx::Vec2 content{total.x - spec.padding.left - spec.padding.right,
                            total.y - spec.padding.top - spec.padding.bottom};
    const bool vertical = spec.axis == LayoutAxis::Vertical;
    std::vector<gfx::Rect> rects;
    rects.reserve(sizes.size());
    float cursor = vertical ? inner.y + AlignOffset(inner.height, content.y, spec.alignment.vertical)
                            : inner.x + AlignOffset(inner.width, content.x, spec.alignment.horizontal);
    for (const gfx::Vec2& size : sizes) {
        if (vertical) {
            rects.push_back({inner.x + AlignOffset(inner.width, size.x, spec.alignment.horizontal), cursor, size.x,
                             size.y});
            cursor += size.y + spec.spacing;
        } else {
            rects.push_back({cursor, inner.y + AlignOffset(inner.height, size.y, spec.alignment.vertical), size.x,
                             size.y});
            cursor += size.x + spec.spacing;
        }
    }
    return rects;
}

}  // namespace engine::ui
