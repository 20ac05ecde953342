/*
 * Rebuild runs in one pass per update: it gathers the taking-part children with a wanted size for
 * each, optionally resizes the group along its axis, then asks the stack functions for boxes and
 * writes them back. `children` and `sizes` are filled together, so index i means the same child in
 * both and in the returned boxes.
 */
#include "engine/ui/layout_group.hpp"

#include <vector>

#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/ui/layout_element.hpp"

namespace engine::ui {

void LayoutGroup::Update(float, float) { Rebuild(); }

void LayoutGroup::Rebuild() {
    auto* own = GetNode().GetComponent<scene::RectTransform>();
    if (!own) return;
    std::vector<scene::RectTransform*> children;
    std::vector<gfx::Vec2> sizes;
    for (const auto& child : GetNode().Children()) {
        auto* rect = child->GetComponent<scene::RectTransform>();
        if (!rect || !child->ActiveSelf()) continue;
        const auto* element = child->GetComponent<LayoutElement>();
        if (element && element->ignoreLayout) continue;
        gfx::Vec2 size = rect->Size();
        if (element && element->preferredWidth >= 0) size.x = element->preferredWidth;
        if (element && element->preferredHeight >= 0) size.y = element->preferredHeight;
        children.push_back(rect);
        sizes.push_back(size);
    }
    const StackSettings settings{_axis, padding, spacing, childAlignment};
    if (fitToContent) {
        const gfx::Vec2 wanted = StackSize(settings, sizes);
        const gfx::Vec2 current = own->Size();
        if (_axis == LayoutAxis::Vertical) own->sizeDelta.y += wanted.y - current.y;
        else own->sizeDelta.x += wanted.x - current.x;
    }
    // Read again after the fit above, so the children are aligned within the new size and not the
    // old one.
    const gfx::Vec2 ownSize = own->Size();
    const std::vector<gfx::Rect> placed = StackRects(settings, sizes, {0, 0, ownSize.x, ownSize.y});
    for (size_t i = 0; i < children.size(); ++i) {
        scene::RectTransform& rect = *children[i];
        const gfx::Rect& box = placed[i];  // from the group's top-left, y down
        rect.anchorMin = rect.anchorMax = {0, 1};
        rect.sizeDelta = {box.width, box.height};
        // Converts the box's top-left corner to the pivot's position, y up. A 100 by 40 box at
        // (10, 20) with a centred pivot gives (60, -40).
        rect.anchoredPosition = {box.x + rect.pivot.x * box.width, -(box.y + (1 - rect.pivot.y) * box.height)};
    }
}

}  // namespace engine::ui
