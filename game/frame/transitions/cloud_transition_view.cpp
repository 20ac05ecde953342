/*
 * Builds the cloud cover as a node tree with two animation clips and turns their end events into
 * the view's observables. Enabling the view plays the cover clip, and TriggerExit sets the trigger
 * that switches to the uncover clip. Each clip ends with a named event, which the subscription
 * made in Create passes to FadeOutFinished or FadeInFinished. The clip setters, the event handler
 * and the view hold their targets weakly, so one that is gone is skipped.
 */
#include "game/frame/transitions/cloud_transition_view.hpp"

#include <array>

#include "engine/ui/alpha.hpp"
#include "engine/ui/animation_clip.hpp"
#include "engine/ui/animation_curve.hpp"
#include "engine/ui/image.hpp"
#include "game/frame/views/view_builder.hpp"
#include "game/frame/views/view_parts.hpp"

namespace transitions {

using engine::gfx::Vec2;
using engine::ui::AnimationClip;
using engine::ui::AnimationCurve;

namespace {

// Above the popups, below the black cover.
constexpr int KSortingOrder = 870;
constexpr const char* KCoverState = "Cover";
constexpr const char* KUncoverState = "Uncover";
constexpr const char* KFadeOutFinishedEvent = "FadeOutFinished";
constexpr const char* KFadeInFinishedEvent = "FadeInFinished";
// Far enough beside the 1080-unit-wide screen that a cloud there is out of sight.
constexpr float KOffscreenX = 1500;
const engine::gfx::Color KSky{0.78f, 0.9f, 1.0f, 1.0f};

struct CloudPlace {
    Vec2 rest;
    Vec2 size;
};

// Overlapping puffs that leave no gap on the reference screen.
constexpr std::array<CloudPlace, 8> KClouds{{
    {{-300, 700}, {1100, 800}},
    {{350, 650}, {1100, 800}},
    {{-350, 200}, {1100, 800}},
    {{300, 150}, {1100, 800}},
    {{-300, -300}, {1100, 800}},
    {{350, -350}, {1100, 800}},
    {{-250, -750}, {1100, 800}},
    {{300, -800}, {1100, 800}},
}};

// Writes x alone, so a cloud keeps the height of its resting place while it drifts.
AnimationClip::Setter AnchoredX(engine::scene::RectTransform& rect) {
    return [weak = views::WeakOf(rect)](float x) {
        if (auto live = weak.lock()) live->anchoredPosition.x = x;
    };
}

AnimationClip::Setter Alpha(engine::ui::Image& image) {
    return [weak = views::WeakOf(image)](float alpha) {
        if (auto live = weak.lock()) engine::ui::SetAlpha(*live, alpha);
    };
}

}  // namespace

std::shared_ptr<engine::scene::Node> CloudTransitionView::Create(engine::assets::ArtKit& art) {
    auto root = views::CreateCanvasRoot("CloudTransitionView", KSortingOrder);
    auto cover = std::make_shared<AnimationClip>(KCoverTime, false);
    auto uncover = std::make_shared<AnimationClip>(KUncoverTime, false);

    // The sky closes the gaps once the clouds are in, and opens first on the way out.
    auto& sky = views::AddStretched(*root, "sky").GetNode().AddComponent<engine::ui::Image>();
    sky.color = KSky;
    // With 0.7 seconds the sky stays clear until 0.42 and is opaque at 0.7; on the way out it is
    // clear again by 0.28.
    cover->AddCurve(AnimationCurve{{0, 0}, {KCoverTime * 0.6f, 0}, {KCoverTime, 1}}, Alpha(sky));
    uncover->AddCurve(AnimationCurve{{0, 1}, {KUncoverTime * 0.4f, 0}}, Alpha(sky));

    for (size_t i = 0; i < KClouds.size(); ++i) {
        const auto& place = KClouds[i];
        auto& rect = views::AddRect(*root, "cloud" + std::to_string(i), place.rest, place.size);
        views::AddImage(rect.GetNode(), art, "cloud/puff");
        // A cloud enters and leaves on the side where it rests: x -300 comes from -1500, x 350
        // from 1500.
        const float outside = place.rest.x < 0 ? -KOffscreenX : KOffscreenX;
        cover->AddCurve(AnimationCurve{{0, outside}, {KCoverTime, place.rest.x}}, AnchoredX(rect));
        uncover->AddCurve(AnimationCurve{{0, place.rest.x}, {KUncoverTime, outside}}, AnchoredX(rect));
    }
    cover->AddEventAtEnd(KFadeOutFinishedEvent);
    uncover->AddEventAtEnd(KFadeInFinishedEvent);

    auto& animator = root->AddComponent<engine::ui::Animator>();
    animator.updateMode = engine::ui::AnimatorUpdateMode::UnscaledTime;
    animator.AddState(KCoverState, cover);
    animator.AddState(KUncoverState, uncover);
    // From any state and with no exit time, the trigger can cut the cover animation short instead
    // of waiting for its end.
    animator.AddTransition({.from = engine::ui::Animator::KAnyState,
                            .to = KUncoverState,
                            .conditions = {engine::ui::AnimatorCondition::Trigger(ExitHash)},
                            .exitTime = std::nullopt});

    auto& view = root->AddComponent<CloudTransitionView>();
    view._animator = views::WeakOf(animator);
    // The view keeps the handle so that OnDestroy can end the subscription.
    view._events = animator.OnEvent().Subscribe([weak = views::WeakOf(view)](const std::string& name) {
        auto live = weak.lock();
        if (!live) return;
        if (name == KFadeOutFinishedEvent) live->FadeOutFinished();
        if (name == KFadeInFinishedEvent) live->FadeInFinished();
    });
    return root;
}

void CloudTransitionView::TriggerExit() {
    if (auto animator = _animator.lock()) animator->SetTrigger(ExitHash);
}

// Each activation plays the cover again. An enable that comes before Create has stored the
// animator finds the weak pointer empty and plays nothing.
void CloudTransitionView::OnEnable() {
    if (auto animator = _animator.lock()) animator->Play(KCoverState);
}

void CloudTransitionView::OnDestroy() {
    if (_events) _events->Dispose();
}

}  // namespace transitions
