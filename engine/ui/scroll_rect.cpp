/*
 * Scrolls vertically by moving the content's anchoredPosition.y between 0, the top, and MaxScroll,
 * the bottom. Dragging, normalized positions and scrolling to a child all end in
 * SetScrollPosition, which does the clamping. Content and viewport are held weakly and looked up
 * on each use, so either may disappear; without content the position reads as 0 and setting it
 * does nothing.
 */
#include "engine/ui/scroll_rect.hpp"

#include <algorithm>

#include "engine/scene/node.hpp"
#include "engine/scene/weak_handle.hpp"

namespace engine::ui {

void ScrollRect::SetContent(scene::RectTransform& content) { _content = scene::MakeWeak(content); }

void ScrollRect::SetViewport(scene::RectTransform& viewport) { _viewport = scene::MakeWeak(viewport); }

scene::RectTransform* ScrollRect::Content() const {
    auto content = _content.lock();
    // The raw pointer keeps nothing alive, so fetch it again for each use instead of storing it.
    return scene::IsNullOrDestroyed(content) ? nullptr : content.get();
}

scene::RectTransform* ScrollRect::Viewport() const {
    if (auto viewport = _viewport.lock(); !scene::IsNullOrDestroyed(viewport)) return viewport.get();
    return GetNode().GetComponent<scene::RectTransform>();
}

float ScrollRect::ScrollPosition() const {
    const auto* content = Content();
    return content ? content->anchoredPosition.y : 0;
}

void ScrollRect::SetScrollPosition(float position) {
    if (auto* content = Content()) content->anchoredPosition.y = std::clamp(position, 0.0f, MaxScroll());
}

float ScrollRect::MaxScroll() const {
    const auto* content = Content();
    const auto* viewport = Viewport();
    if (!content || !viewport) return 0;
    // Content shorter than the viewport gives 0, never a negative range, which std::clamp in
    // SetScrollPosition could not take.
    return std::max(0.0f, content->Size().y - viewport->Size().y);
}

float ScrollRect::NormalizedPosition() const {
    const float max = MaxScroll();
    // 1 is the top and 0 the bottom; content that fits counts as being at the top.
    return max > 0 ? 1 - ScrollPosition() / max : 1;
}

void ScrollRect::SetNormalizedPosition(float normalized) { SetScrollPosition((1 - normalized) * MaxScroll()); }

float ScrollRect::ScrollPositionFor(const scene::RectTransform& child, float offset) const {
    const auto* viewport = Viewport();
    if (!Content() || !viewport) return 0;
    const gfx::Vec3 pivot =
        viewport->GetNode().GetTransform().InverseTransformPoint(child.GetNode().GetTransform().Position());
    // Top edge of the child in the viewport's space, y up. Scrolled to 100 with this edge at -50,
    // the goal is 150, which lifts the edge to 0; an offset of 20 lifts it 20 further.
    const float childTop = pivot.y + child.Size().y * (1 - child.pivot.y);
    // Bounded below as well: a goal above the content's top would show an empty gap.
    return std::clamp(ScrollPosition() - childTop + offset, 0.0f, MaxScroll());
}

tween::Tween ScrollRect::ScrollToChild(const scene::RectTransform& child, float offset, bool instant, float duration) {
    StopMovement();
    const float goal = ScrollPositionFor(child, offset);
    if (instant || !_tweens || duration <= 0) {
        SetScrollPosition(goal);
        return {};
    }
    // The tween may outlive the view; it then reads and writes nothing.
    std::weak_ptr<ScrollRect> weak = scene::MakeWeak(*this);
    _scroll = _tweens->To(
        [weak] {
            auto self = weak.lock();
            return self && !self->IsDestroyed() ? self->ScrollPosition() : 0.0f;
        },
        [weak](float position) {
            if (auto self = weak.lock(); self && !self->IsDestroyed()) self->SetScrollPosition(position);
        },
        goal, duration);
    return _scroll;
}

void ScrollRect::HandleDrag(const PointerEvent& event) {
    StopMovement();
    const auto* viewport = Viewport();
    if (!viewport || viewport->Size().y <= 0) return;
    // Screen pixels per content unit, whatever the canvas scale.
    const float pixelsPerUnit = viewport->ScreenRect().height / viewport->Size().y;
    // A viewport 300 units high drawn over 600 pixels has 2 pixels per unit, so moving down 10
    // pixels lowers the scroll position by 5.
    if (pixelsPerUnit <= 0) return;
    // Screen y grows downwards, content y upwards: a finger moving down pulls the
    // content down, back towards its top.
    SetScrollPosition(ScrollPosition() - event.delta.y / pixelsPerUnit);
}

}  // namespace engine::ui
