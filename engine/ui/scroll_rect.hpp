#pragma once
// A vertical scroll view: a viewport rectangle (its own node's, unless set) showing
// a content rectangle taller than itself. The content is anchored and pivoted at
// the viewport's top, so its anchoredPosition.y is how far it is scrolled: 0 shows
// its top, MaxScroll() its bottom. Dragging moves the content with the pointer,
// without inertia, and always within that range. ScrollToChild brings a child's
// top edge to the viewport's pivot line, then moves on by `offset` (as with any
// scroll, within the range), at once or as a tween.
#include <memory>

#include "engine/scene/component.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace engine::ui {

class ScrollRect final : public scene::Component, public IPointerHandler {
public:
    static constexpr float KDefaultScrollDuration = 0.5f;

    void SetContent(scene::RectTransform& content);
    void SetViewport(scene::RectTransform& viewport);
    scene::RectTransform* Content() const;
    scene::RectTransform* Viewport() const;

    float ScrollPosition() const;
    void SetScrollPosition(float position);
    float MaxScroll() const;
    // 1 at the top, 0 at the bottom (and 1 when the content fits).
    float NormalizedPosition() const;
    void SetNormalizedPosition(float normalized);

    // Where ScrollToChild would scroll to.
    float ScrollPositionFor(const scene::RectTransform& child, float offset) const;
    void ScrollToChild(const scene::RectTransform& child, float offset);

    bool WantsDrag() const override { return true; }
    void HandleDrag(const PointerEvent& event) override;

private:
    std::weak_ptr<scene::RectTransform> _content;
    std::weak_ptr<scene::RectTransform> _viewport;
};

}  // namespace engine::ui
