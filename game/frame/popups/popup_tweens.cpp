#include "game/frame/popups/popup_tweens.hpp"

#include "engine/ui/alpha.hpp"

namespace popups {

engine::tween::Tween AnchoredYTo(engine::tween::TweenManager& tweens,
                                 const std::weak_ptr<engine::scene::RectTransform>& rect, float y, double duration) {
    return tweens.To(
        [rect] {
            auto live = rect.lock();
            return live ? live->anchoredPosition.y : 0.0f;
        },
        [rect](float value) {
            if (auto live = rect.lock()) live->anchoredPosition.y = value;
        },
        y, duration);
}

engine::tween::Tween AlphaTo(engine::tween::TweenManager& tweens, const std::weak_ptr<engine::ui::Image>& image,
                             float alpha, double duration) {
    return tweens.To(
        [image] {
            auto live = image.lock();
            return live ? live->color.a : 0.0f;
        },
        [image](float value) {
            if (auto live = image.lock()) engine::ui::SetAlpha(*live, value);
        },
        alpha, duration);
}

}  // namespace popups
