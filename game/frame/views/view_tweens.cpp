/*
 * Makes tweens that move a rect along one axis or fade an image or a canvas group. Each gives the
 * tween manager a getter and a setter that hold only a weak handle and lock it on every call, so a
 * running tween does not keep its target alive. Once the target is gone the getter reads 0 and the
 * setter does nothing.
 */
#include "game/frame/views/view_tweens.hpp"

#include "engine/ui/alpha.hpp"

namespace views {

namespace {

// The axis is a pointer to a Vec2 member, so one body serves x and y. The other coordinate is
// never written, which lets an x tween and a y tween run on the same rect together.
engine::tween::Tween AnchoredTo(engine::tween::TweenManager& tweens,
                                const std::weak_ptr<engine::scene::RectTransform>& rect,
                                float engine::gfx::Vec2::*axis, float to, double duration) {
    return tweens.To(
        [rect, axis] {
            auto live = rect.lock();
            return live ? live->anchoredPosition.*axis : 0.0f;
        },
        [rect, axis](float value) {
            if (auto live = rect.lock()) live->anchoredPosition.*axis = value;
        },
        to, duration);
}

}  // namespace

engine::tween::Tween AnchoredXTo(engine::tween::TweenManager& tweens,
                                 const std::weak_ptr<engine::scene::RectTransform>& rect, float x, double duration) {
    return AnchoredTo(tweens, rect, &engine::gfx::Vec2::x, x, duration);
}

engine::tween::Tween AnchoredYTo(engine::tween::TweenManager& tweens,
                                 const std::weak_ptr<engine::scene::RectTransform>& rect, float y, double duration) {
    return AnchoredTo(tweens, rect, &engine::gfx::Vec2::y, y, duration);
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

// Fades the group's own alpha and leaves the colours of the images under it untouched.
engine::tween::Tween AlphaTo(engine::tween::TweenManager& tweens, const std::weak_ptr<engine::scene::CanvasGroup>& group,
                             float alpha, double duration) {
    return tweens.To(
        [group] {
            auto live = group.lock();
            return live ? live->alpha : 0.0f;
        },
        [group](float value) {
            if (auto live = group.lock()) live->alpha = value;
        },
        alpha, duration);
}

}  // namespace views
