#pragma once
// The layout rectangle of a UI node, placed inside its parent's rectangle: the
// anchors mark fractions of the parent rect, the pivot is the point of this rect
// that anchoredPosition places relative to the anchors, and sizeDelta is what the
// size adds to the anchors' span. Local units are canvas units, y up, origin at
// the pivot. A root canvas's own rect is the whole canvas. The node's Transform
// reads and writes its local x/y through anchoredPosition.
#include <array>

#include "engine/gfx/math.hpp"
#include "engine/scene/component.hpp"

namespace engine::scene {

class RectTransform final : public Component {
public:
    gfx::Vec2 anchorMin{0.5f, 0.5f};
    gfx::Vec2 anchorMax{0.5f, 0.5f};
    gfx::Vec2 pivot{0.5f, 0.5f};
    gfx::Vec2 anchoredPosition;
    gfx::Vec2 sizeDelta{100, 100};

    // Fill the parent: anchors 0..1, no size delta, centred.
    void Stretch();

    // Lower-left and upper-right corners relative to the anchor corners.
    gfx::Vec2 OffsetMin() const;
    gfx::Vec2 OffsetMax() const;
    void SetOffsetMin(gfx::Vec2 offset);
    void SetOffsetMax(gfx::Vec2 offset);

    gfx::Vec2 Size() const;
    // This node's rectangle in its own local space (x, y = lower-left corner).
    gfx::Rect Rect() const;
    // Where the pivot sits in the parent's local space.
    gfx::Vec2 PivotInParent() const;

    // The four corners (lower-left, upper-left, upper-right, lower-right of the
    // local rect) in reference pixels of the screen: origin top-left, y down, with
    // every scale and rotation of the chain applied. Under a camera canvas the
    // corners go through the canvas's camera; outside any canvas they are zero.
    std::array<gfx::Vec2, 4> ScreenCorners() const;
    // The bounding box of ScreenCorners(): what input hit-tests and the UI dump shows.
    gfx::Rect ScreenRect() const;
    // The ScreenRect() of the node's RectTransform; empty when it has none.
    static gfx::Rect ScreenRectOf(const Node& node);

private:
    gfx::Rect ParentRect() const;
};

}  // namespace engine::scene
