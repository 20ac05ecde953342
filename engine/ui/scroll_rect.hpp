#pragma once
// A vertical scroll view: a viewport rectangle (its own node's, unless set) showing
// a content rectangle taller than itself. The content is anchored and pivoted at
// the viewport's top, so its anchoredPosition.y is how far it is scrolled: 0 shows
// its top, MaxScroll() its bottom. Dragging moves the content with the pointer,
// without inertia, and always within that range. ScrollToChild brings a child's
// top edge to the viewport's pivot line, then moves on by `offset` (as with any
// scroll, within the range), at once or as a tween of the manager the view was
// given. A press, a drag or a new scroll stops a scroll still running.
#include <memory>

#include "engine/scene/component.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/tween/tween.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace engine::ui {

class ScrollRect final : public scene::Component, public IPointerHandler {
public:
    static constexpr float KDefaultScrollDuration = 0.5f;

    // Without a tween manager every scroll is instant.
    explicit ScrollRect(tween::TweenManager* tweens = nullptr) : _tweens(tweens) {}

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
    // The running scroll, when not instant: on the tween library's defaults (scaled
    // time, its default ease) unless the caller changes them before the next update.
    tween::Tween ScrollToChild(const scene::RectTransform& child, float offset, bool instant,
                               float duration = KDefaultScrollDuration);
    void StopMovement() { _scroll.Kill(); }

    void HandlePointerDown(const PointerEvent&) override { StopMovement(); }
    bool WantsDrag() const override { return true; }
    void HandleDrag(const PointerEvent& event) override;
    void OnDestroy() override { StopMovement(); }

private:
    tween::TweenManager* _tweens;
    tween::Tween _scroll;
    std::weak_ptr<scene::RectTransform> _content;
    std::weak_ptr<scene::RectTransform> _viewport;
};

}  // namespace engine::ui
