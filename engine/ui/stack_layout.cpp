/*
 * Sizes a stack and places its items from the same sums, so the two agree. StackSize adds lengths
 * along the axis and takes the largest across it; StackRects gets the content length from it,
 * aligns the whole stack once, then walks a cursor from item to item while aligning each one
 * across the axis. Items keep their given size even when the box is too small.
 */
#include "engine/ui/stack_layout.hpp"

#include <algorithm>

namespace engine::ui {

gfx::Vec2 StackSize(const StackSettings& settings, const std::vector<gfx::Vec2>& sizes) {
    float along = 0;
    float across = 0;
    const bool vertical = settings.axis == LayoutAxis::Vertical;
    for (const gfx::Vec2& size : sizes) {
        along += vertical ? size.y : size.x;
        across = std::max(across, vertical ? size.x : size.y);
    }
    // Two items have one gap: vertical sizes 100x20 and 60x30 with spacing 10 and padding 5 on
    // each side give 60 along, 100 across and a box of 110x70. The check also keeps size() - 1
    // from wrapping around for an empty list.
    if (sizes.size() > 1) along += settings.spacing * static_cast<float>(sizes.size() - 1);
    const float horizontalPadding = settings.padding.left + settings.padding.right;
    const float verticalPadding = settings.padding.top + settings.padding.bottom;
    return vertical ? gfx::Vec2{across + horizontalPadding, along + verticalPadding}
                    : gfx::Vec2{along + horizontalPadding, across + verticalPadding};
}

std::vector<gfx::Rect> StackRects(const StackSettings& settings, const std::vector<gfx::Vec2>& sizes, gfx::Rect box) {
    const gfx::Rect inner{box.x + settings.padding.left, box.y + settings.padding.top,
                          box.width - settings.padding.left - settings.padding.right,
                          box.height - settings.padding.top - settings.padding.bottom};
    const gfx::Vec2 total = StackSize(settings, sizes);
    // Padding comes off again because inner already excludes it; counting it twice would misplace
    // the stack.
    const gfx::Vec2 content{total.x - settings.padding.left - settings.padding.right,
                            total.y - settings.padding.top - settings.padding.bottom};
    const bool vertical = settings.axis == LayoutAxis::Vertical;
    std::vector<gfx::Rect> rects;
    rects.reserve(sizes.size());
    float cursor = vertical ? inner.y + AlignOffset(inner.height, content.y, settings.alignment.vertical)
                            : inner.x + AlignOffset(inner.width, content.x, settings.alignment.horizontal);
    for (const gfx::Vec2& size : sizes) {
        if (vertical) {
            rects.push_back({inner.x + AlignOffset(inner.width, size.x, settings.alignment.horizontal), cursor, size.x,
                             size.y});
            cursor += size.y + settings.spacing;
        } else {
            rects.push_back({cursor, inner.y + AlignOffset(inner.height, size.y, settings.alignment.vertical), size.x,
                             size.y});
            cursor += size.x + settings.spacing;
        }
    }
    return rects;
}

}  // namespace engine::ui
