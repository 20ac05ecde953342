/*
 * Builds the wave's nodes and its single clip, in which one curve moves the picture and another
 * fades it. The clip's end event travels from the animator through the view to the finish
 * callback. The view does not hide itself at that point; whoever listens to the callback does.
 */
#include "game/gameplay/boosters/organize_wave_effect_view.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/weak_handle.hpp"
#include "engine/ui/alpha.hpp"
#include "engine/ui/image.hpp"
#include "game/frame/views/view_builder.hpp"

namespace boosters {

namespace {

using engine::ui::AnimationClip;
using engine::ui::AnimationCurve;

constexpr const char* KWaveState = "Wave";
constexpr const char* KFinishedEvent = "AnimationFinished";
constexpr engine::gfx::Vec2 KWaveSize{1400, 900};
// From below the screen's bottom edge to above its top.
constexpr float KStartY = -1400;
constexpr float KEndY = 1400;

}  // namespace

std::shared_ptr<engine::scene::Node> OrganizeWaveEffectView::Create(engine::assets::ArtKit& art) {
    auto root = views::CreateCanvasRoot("OrganizeWaveEffectView", KSortingOrder);
    auto& wave = views::AddRect(*root, "wave", {0, KStartY}, KWaveSize);
    auto& image = views::AddImage(wave.GetNode(), art, "icon/wave");
    // The picture is large and drawn above the board, so it must not catch the touches meant for
    // what lies below.
    image.raycastTarget = false;

    auto clip = std::make_shared<AnimationClip>(KWaveTime, false);
    // Covers 2800 units in 1.6 seconds, 1750 a second on average.
    clip->AddCurve(AnimationCurve{{0, KStartY}, {KWaveTime, KEndY}},
                   [weak = engine::scene::MakeWeak(wave)](float y) {
                       if (auto rect = weak.lock()) rect->anchoredPosition.y = y;
                   });
    // Fully opaque from 0.2 to 1.3 seconds, then fades to nothing at 1.6, just as the movement
    // ends.
    clip->AddCurve(AnimationCurve{{0, 0}, {0.2f, 1}, {KWaveTime - 0.3f, 1}, {KWaveTime, 0}},
                   [weak = engine::scene::MakeWeak(image)](float alpha) {
                       if (auto live = weak.lock()) engine::ui::SetAlpha(*live, alpha);
                   });
    clip->AddEventAtEnd(KFinishedEvent);
    auto& animator = root->AddComponent<engine::ui::Animator>();
    animator.AddState(KWaveState, clip);

    auto& view = root->AddComponent<OrganizeWaveEffectView>(animator);
    // The handler reacts to the finish event by name and ignores others. The view keeps the
    // subscription so that OnDestroy can end it.
    view._animatorEvents = animator.OnEvent().Subscribe([weak = engine::scene::MakeWeak(view)](const std::string& name) {
        if (auto live = weak.lock(); live && name == KFinishedEvent) live->OnAnimationFinished();
    });
    return root;
}

void OrganizeWaveEffectView::SetVisible(bool visible) {
    GetNode().SetActive(visible);
    if (visible) _animator.Play(KWaveState);
}

void OrganizeWaveEffectView::OnDestroy() {
    // The subscription is set by Create, so a view constructed in another way has none to dispose.
    if (_animatorEvents) _animatorEvents->Dispose();
}

}  // namespace boosters
