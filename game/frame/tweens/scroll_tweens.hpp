#pragma once
#include "engine/scene/rect_transform.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/scroll_rect.hpp"

namespace tweens {

// Stops the scroll view's own movement and scrolls its content over `duration` so
// that `childTarget`'s top edge comes to the viewport's pivot line, moved on by
// `offset`, never past either end of the content. The tween follows the library's
// defaults unless the caller changes them.
engine::tween::Tween DOScrollToChildVertical(engine::ui::ScrollRect& scrollRect,
                                             const engine::scene::RectTransform& childTarget, float duration,
                                             float offset);

}  // namespace tweens
