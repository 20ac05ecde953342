/*
 * Starts a tween that scrolls a view to one of its children.
 */
#include "game/frame/tweens/scroll_tweens.hpp"

namespace tweens {

engine::tween::Tween DOScrollToChildVertical(engine::ui::ScrollRect& scrollRect,
                                             const engine::scene::RectTransform& childTarget, float duration,
                                             float offset) {
    // Stopped first, so movement left over from a drag does not pull against the tween.
    scrollRect.StopMovement();
    return scrollRect.ScrollToChild(childTarget, offset, false, duration);
}

}  // namespace tweens
