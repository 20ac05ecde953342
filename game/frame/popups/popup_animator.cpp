#include "game/frame/popups/popup_animator.hpp"

#include <memory>

#include "engine/ui/alpha.hpp"
#include "engine/ui/animation_clip.hpp"
#include "game/frame/controls/animator_hash.hpp"
#include "game/frame/views/view_parts.hpp"

namespace popups {

using engine::ui::AnimationClip;
using engine::ui::AnimationCurve;

namespace {

constexpr const char* KOpenState = "Open";
constexpr const char* KIdleState = "Idle";
constexpr const char* KCloseState = "Close";
constexpr float KHiddenScale = 0.6f;

std::shared_ptr<AnimationClip> PanelClip(float duration, AnimationCurve scale, AnimationCurve alpha,
                                         engine::scene::RectTransform& panel, engine::ui::Image& dimmer,
                                         const char* endEvent) {
    auto clip = std::make_shared<AnimationClip>(duration, false);
    clip->AddCurve(std::move(scale), [rect = views::WeakOf(panel)](float value) {
        if (auto live = rect.lock()) live->GetNode().GetTransform().SetLocalScale({value, value, 1});
    });
    clip->AddCurve(std::move(alpha), [image = views::WeakOf(dimmer)](float value) {
        if (auto live = image.lock()) engine::ui::SetAlpha(*live, value);
    });
    clip->AddEventAtEnd(endEvent);
    return clip;
}

}  // namespace

engine::ui::Animator& AddPopupAnimator(engine::scene::Node& root, engine::scene::RectTransform& panel,
                                       engine::ui::Image& dimmer, PopupAnimatorTimes times) {
    auto& animator = root.AddComponent<engine::ui::Animator>();
    animator.updateMode = engine::ui::AnimatorUpdateMode::UnscaledTime;
    const float peak = times.open * 0.7f;
    animator.AddState(KOpenState, PanelClip(times.open, {{0, KHiddenScale}, {peak, 1.05f}, {times.open, 1}},
                                            {{0, 0}, {times.open, times.dimmerAlpha}}, panel, dimmer,
                                            KOpenFinishedEvent));
    animator.AddState(KIdleState, std::make_shared<AnimationClip>(1.0f, true));
    animator.AddState(KCloseState, PanelClip(times.close, {{0, 1}, {times.close, KHiddenScale}},
                                             {{0, times.dimmerAlpha}, {times.close, 0}}, panel, dimmer,
                                             KCloseFinishedEvent));
    animator.AddTransition({.from = KOpenState, .to = KIdleState, .conditions = {}, .exitTime = 1.0f});
    animator.AddTransition({.from = engine::ui::Animator::KAnyState,
                            .to = KCloseState,
                            .conditions = {engine::ui::AnimatorCondition::Trigger(controls::AnimatorHash::Close)},
                            .exitTime = std::nullopt});
    return animator;
}

void PlayPopupOpen(engine::ui::Animator& animator) {
    animator.ResetTrigger(controls::AnimatorHash::Close);
    animator.Play(KOpenState);
}

void PlayPopupClose(engine::ui::Animator& animator) { animator.SetTrigger(controls::AnimatorHash::Close); }

}  // namespace popups
