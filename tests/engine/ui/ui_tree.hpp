#pragma once
// A headless screen-overlay canvas for widget tests: rectangles are given in
// reference pixels from the top-left, as ScreenRect() reports them.
#include <memory>
#include <string>

#include "engine/scene/canvas.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"

namespace engine::ui::testing_tree {

inline std::shared_ptr<scene::Node> MakeCanvas() {
    auto root = scene::Node::Create("Canvas");
    root->AddComponent<scene::RectTransform>();
    root->AddComponent<scene::Canvas>();
    return root;
}

// A child at `screenRect` (relative to the parent's top-left corner), anchored and
// pivoted at its top-left.
inline scene::RectTransform& AddRect(scene::Node& parent, std::string name, gfx::Rect rect) {
    auto node = parent.CreateChild(std::move(name));
    auto& transform = node->AddComponent<scene::RectTransform>();
    transform.anchorMin = transform.anchorMax = {0, 1};
    transform.pivot = {0, 1};
    transform.anchoredPosition = {rect.x, -rect.y};
    transform.sizeDelta = {rect.width, rect.height};
    return transform;
}

}  // namespace engine::ui::testing_tree
