#pragma once
// Tweens over parts of a view held weakly: a part whose node is gone is left alone.
#include <memory>

#include "engine/scene/canvas_group.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/image.hpp"

namespace views {

engine::tween::Tween AnchoredXTo(engine::tween::TweenManager& tweens, const std::weak_ptr<engine::scene::RectTransform>& rect,
                                 float x, double duration);
engine::tween::Tween AnchoredYTo(engine::tween::TweenManager& tweens, const std::weak_ptr<engine::scene::RectTransform>& rect,
                                 float y, double duration);
engine::tween::Tween AlphaTo(engine::tween::TweenManager& tweens, const std::weak_ptr<engine::ui::Image>& image,
                             float alpha, double duration);
engine::tween::Tween AlphaTo(engine::tween::TweenManager& tweens, const std::weak_ptr<engine::scene::CanvasGroup>& group,
                             float alpha, double duration);

}  // namespace views
