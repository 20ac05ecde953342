/*
 * Answers a canvas's layout and sorting questions by walking up the node tree. Scale, overlay mode
 * and rectangle come from the root canvas, so nested canvases agree with it; nothing is cached, so
 * a reparented canvas follows its new root at once.
 */
#include "engine/scene/canvas.hpp"

#include "engine/scene/camera.hpp"
#include "engine/scene/canvas_scaler.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/screen.hpp"

namespace engine::scene {

namespace {

// Starts at the parent, because Of(node) would find the canvas on the node itself.
const Canvas* CanvasAbove(const Node& node) { return node.Parent() ? Canvas::Of(*node.Parent()) : nullptr; }

}  // namespace

Camera* Canvas::GetCamera() const {
    auto camera = std::static_pointer_cast<Camera>(_camera.lock());
    // A destroyed camera can still be in memory until its node is released, so lock() succeeding
    // is not enough.
    return camera && !camera->IsDestroyed() ? camera.get() : nullptr;
}

void Canvas::SetCamera(Camera* camera) {
    _camera = camera ? camera->weak_from_this() : std::weak_ptr<Component>{};
}

bool Canvas::IsRootCanvas() const { return CanvasAbove(GetNode()) == nullptr; }

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    while (const Canvas* above = CanvasAbove(root->GetNode())) root = above;
    return *root;
}

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    const auto* scaler = root.GetNode().GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactor(Screen::Main().ReferenceSize()) : 1.0f;
}

bool Canvas::IsOverlay() const {
    const Canvas& root = RootCanvas();
    return root.renderMode == RenderMode::ScreenOverlay || root.GetCamera() == nullptr;
}

gfx::Rect Canvas::CanvasRect() const {
    const Canvas& root = RootCanvas();
    if (root.IsOverlay()) {
        // At scale 2, a 1080 x 1920 screen gives {-270, -480, 540, 960}.
        const gfx::Vec2 size = Screen::Main().ReferenceSize() / root.ScaleFactor();
        return {-size.x / 2, -size.y / 2, size.x, size.y};
    }
    const auto* rect = root.GetNode().GetComponent<RectTransform>();
    return rect ? rect->Rect() : gfx::Rect{};
}

int Canvas::EffectiveSortingOrder() const {
    const Canvas* above = CanvasAbove(GetNode());
    // Under a root of order 5, a nested canvas with sortingOrder 9 gets 5, or 9 once it overrides.
    return above && !overrideSorting ? above->EffectiveSortingOrder() : sortingOrder;
}

const Canvas* Canvas::Of(const Node& node) {
    for (const Node* current = &node; current; current = current->Parent()) {
        if (const auto* canvas = current->GetComponent<Canvas>()) return canvas;
    }
    return nullptr;
}

}  // namespace engine::scene
