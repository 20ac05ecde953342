/*
 * Resolves a node's anchors, pivot and offsets into a local rectangle and carries its corners to
 * the screen. Nothing is cached: Rect asks ParentRect, which asks the parent's Rect, so a query
 * climbs until a root canvas supplies its rect or a parent offers none, which gives an empty one.
 * ScreenCorners then applies the matrices of the chain and one of two projections.
 */
#include "engine/scene/rect_transform.hpp"

#include "engine/scene/camera.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/screen.hpp"

namespace engine::scene {

namespace {

// A root overlay canvas spans the whole canvas whatever its rect fields say.
const Canvas* RootOverlayCanvasOn(const Node& node) {
    const auto* canvas = node.GetComponent<Canvas>();
    return canvas && canvas->IsRootCanvas() && canvas->IsOverlay() ? canvas : nullptr;
}

}  // namespace

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    anchoredPosition = {};
    sizeDelta = {};
}

// With anchoredPosition 10, sizeDelta 100 and pivot 0.5 on an axis, the offsets are -40 and 60.
gfx::Vec2 RectTransform::OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }

gfx::Vec2 RectTransform::OffsetMax() const { return anchoredPosition + sizeDelta * (gfx::Vec2{1, 1} - pivot); }

void RectTransform::SetOffsetMin(gfx::Vec2 offset) {
    // Read before sizeDelta changes, because OffsetMax derives from it. From offsets -40 and 60
    // with pivot 0.5, setting the minimum to 0 gives size 60 and position 30, so the maximum stays
    // 60.
    const gfx::Vec2 max = OffsetMax();
    sizeDelta = max - offset;
    anchoredPosition = offset + sizeDelta * pivot;
}

void RectTransform::SetOffsetMax(gfx::Vec2 offset) {
    const gfx::Vec2 min = OffsetMin();
    sizeDelta = offset - min;
    anchoredPosition = min + sizeDelta * pivot;
}

gfx::Rect RectTransform::ParentRect() const {
    const Node* parent = GetNode().Parent();
    if (!parent) return {};
    if (const auto* rect = parent->GetComponent<RectTransform>()) return rect->Rect();
    if (const auto* canvas = parent->GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) return canvas->CanvasRect();
    return {};
}

gfx::Vec2 RectTransform::Size() const {
    const gfx::Rect rect = Rect();
    return {rect.width, rect.height};
}

gfx::Rect RectTransform::Rect() const {
    if (const Canvas* canvas = RootOverlayCanvasOn(GetNode())) return canvas->CanvasRect();
    const gfx::Rect parent = ParentRect();
    // Equal anchors leave sizeDelta as the whole size. Anchors 0 and 1 in a parent 1080 wide with
    // sizeDelta -80 give width 1000, and pivot 0.5 then puts x at -500.
    const gfx::Vec2 size = (anchorMax - anchorMin) * gfx::Vec2{parent.width, parent.height} + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

gfx::Vec2 RectTransform::PivotInParent() const {
    const gfx::Rect parent = ParentRect();
    const gfx::Vec2 anchor{gfx::Lerp(anchorMin.x, anchorMax.x, pivot.x), gfx::Lerp(anchorMin.y, anchorMax.y, pivot.y)};
    return gfx::Vec2{parent.x, parent.y} + anchor * gfx::Vec2{parent.width, parent.height} + anchoredPosition;
}

std::array<gfx::Vec2, 4> RectTransform::ScreenCorners() const {
    const Canvas* nearest = Canvas::Of(GetNode());
    if (!nearest) return {};
    const Canvas& root = nearest->RootCanvas();
    const Node& rootNode = root.GetNode();

    // From this node's local space into the root canvas node's local space.
    Affine2D toCanvas;
    // Parent matrices multiply from the left, so the node's own transform acts first. The root's
    // matrix is left out: the overlay branch does without it and the camera branch adds it through
    // WorldMatrix.
    for (const Node* node = &GetNode(); node != &rootNode; node = node->Parent()) {
        toCanvas = node->GetTransform().LocalMatrix() * toCanvas;
    }

    const gfx::Rect r = Rect();
    std::array<gfx::Vec2, 4> corners{gfx::Vec2{r.x, r.y}, gfx::Vec2{r.x, r.y + r.height},
                                     gfx::Vec2{r.x + r.width, r.y + r.height}, gfx::Vec2{r.x + r.width, r.y}};
    if (root.IsOverlay()) {
        const float scale = root.ScaleFactor();
        const gfx::Vec2 centre = Screen::Main().ReferenceSize() / 2;
        for (auto& corner : corners) {
            const gfx::Vec2 p = toCanvas.Apply(corner);
            // The canvas origin lands on the screen centre and y flips from up to down: around
            // (540, 960) at scale 1, (100, 200) becomes (640, 760).
            corner = {centre.x + p.x * scale, centre.y - p.y * scale};
        }
    } else {
        const Affine2D toWorld = rootNode.GetTransform().WorldMatrix() * toCanvas;
        const Camera& camera = *root.GetCamera();
        for (auto& corner : corners) corner = camera.WorldToScreenPoint(toWorld.Apply(corner));
    }
    return corners;
}

gfx::Rect RectTransform::ScreenRect() const { return gfx::BoundingBox(ScreenCorners()); }

gfx::Rect RectTransform::ScreenRectOf(const Node& node) {
    const auto* rect = node.GetComponent<RectTransform>();
    return rect ? rect->ScreenRect() : gfx::Rect{};
}

}  // namespace engine::scene
