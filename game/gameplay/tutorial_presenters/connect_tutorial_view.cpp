#include "game/gameplay/tutorial_presenters/connect_tutorial_view.hpp"

#include "engine/ui/alpha.hpp"
#include "engine/ui/animation_clip.hpp"
#include "game/frame/controls/animator_hash.hpp"
#include "game/frame/views/view_builder.hpp"
#include "game/frame/views/view_parts.hpp"

namespace tutorial_presenters {

using engine::gfx::Vec2;
using engine::ui::AnimationClip;
using engine::ui::AnimationCurve;

namespace {

constexpr const char* KHorizontalState = "Horizontal";
constexpr const char* KDiagonalState = "Diagonal";
constexpr float KAppear = 0.4f;  // the finger fades in on the first cell
constexpr float KStep = 0.35f;   // from one cell to the next
constexpr float KLinger = 0.6f;  // on the last cell, fading out

// The finger from the first cell of `path` to the last, then again.
std::shared_ptr<AnimationClip> Gesture(const ConnectTutorialView::FingerPath& path, engine::scene::RectTransform& finger,
                                       engine::ui::Image& picture) {
    const float end = KAppear + KStep * static_cast<float>(path.size() - 1);
    auto clip = std::make_shared<AnimationClip>(end + KLinger, true);
    AnimationCurve x;
    AnimationCurve y;
    for (size_t i = 0; i < path.size(); ++i) {
        const float time = KAppear + KStep * static_cast<float>(i);
        x.AddKey({time, path[i].x});
        y.AddKey({time, path[i].y});
    }
    auto weakFinger = views::WeakOf(finger);
    clip->AddCurve(x, [weakFinger](float value) {
        if (auto live = weakFinger.lock()) live->anchoredPosition.x = value;
    });
    clip->AddCurve(y, [weakFinger](float value) {
        if (auto live = weakFinger.lock()) live->anchoredPosition.y = value;
    });
    clip->AddCurve(AnimationCurve{{0, 0}, {KAppear, 1}, {end, 1}, {end + KLinger, 0}},
                   [weak = views::WeakOf(picture)](float alpha) {
                       if (auto live = weak.lock()) engine::ui::SetAlpha(*live, alpha);
                   });
    return clip;
}

}  // namespace

std::shared_ptr<engine::scene::Node> ConnectTutorialView::Create(engine::assets::ArtKit& art, const FingerPath& horizontal,
                                                                 const FingerPath& diagonal, Vec2 mascotPosition) {
    auto root = views::CreateCanvasRoot("ConnectTutorialView", KSortingOrder);
    auto mascot = tutorial::AddMascot(*root, art, mascotPosition, {-420, 20});

    // The rect marks the fingertip; the picture hangs below it.
    auto& finger = views::AddRect(*root, "fingerAnimator", horizontal.front(), {10, 10});
    auto& picture = views::AddImage(views::AddRect(finger.GetNode(), "finger", {30, -100}, {160, 200}).GetNode(),
                                     art, "tutorial/finger");
    picture.raycastTarget = false;
    auto& animator = finger.GetNode().AddComponent<engine::ui::Animator>();
    animator.AddState(KHorizontalState, Gesture(horizontal, finger, picture));
    animator.AddState(KDiagonalState, Gesture(diagonal, finger, picture));
    using engine::ui::AnimatorCondition;
    animator.AddTransition({.from = KHorizontalState,
                            .to = KDiagonalState,
                            .conditions = {AnimatorCondition::IsTrue(controls::AnimatorHash::Diagonal)},
                            .exitTime = std::nullopt});
    animator.AddTransition({.from = KDiagonalState,
                            .to = KHorizontalState,
                            .conditions = {AnimatorCondition::IsFalse(controls::AnimatorHash::Diagonal)},
                            .exitTime = std::nullopt});
    finger.GetNode().SetActive(false);

    root->AddComponent<ConnectTutorialView>(Parts{*root->GetComponent<engine::scene::Canvas>(), animator, mascot});
    return root;
}

void ConnectTutorialView::SetFingerVisible(bool visible) {
    auto& finger = _parts.fingerAnimator.GetNode();
    if (finger.ActiveSelf() == visible) return;
    finger.SetActive(visible);
    // Each showing draws the gesture from its start.
    if (visible) _parts.fingerAnimator.Play(DiagonalFingerTutorial() ? KDiagonalState : KHorizontalState);
}

bool ConnectTutorialView::DiagonalFingerTutorial() const {
    return _parts.fingerAnimator.GetBool(controls::AnimatorHash::Diagonal);
}

void ConnectTutorialView::SetDiagonalFingerTutorial(bool diagonal) {
    _parts.fingerAnimator.SetBool(controls::AnimatorHash::Diagonal, diagonal);
    _parts.fingerAnimator.Play(diagonal ? KDiagonalState : KHorizontalState);
}

}  // namespace tutorial_presenters
