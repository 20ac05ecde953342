/*
 * Builds the panel's node tree in code, together with the opening and closing clips and the
 * animator that plays them. Showing the panel plays the opening state, and the Close trigger moves
 * the animator on to the closing one. An event at the end of that clip comes back through the
 * animator's event stream and is passed on to the controller.
 */
#include "game/progression/complete_chapter/complete_chapter_view.hpp"

#include <array>

#include "engine/ui/alpha.hpp"
#include "engine/ui/animation_clip.hpp"
#include "game/frame/controls/animator_hash.hpp"
#include "game/frame/views/view_builder.hpp"
#include "game/frame/views/view_parts.hpp"

namespace complete_chapter {

using engine::gfx::Color;
using engine::gfx::Vec2;
using engine::ui::AnimationClip;
using engine::ui::AnimationCurve;

namespace {

constexpr const char* KOpenState = "Open";
constexpr const char* KCloseState = "Close";
constexpr const char* KCloseFinishedEvent = "CloseAnimationFinished";

// Where the panel's sparkles twinkle around the chapter's picture.
constexpr std::array<Vec2, 6> KSparkles{{{-380, 420}, {360, 460}, {-420, -80}, {400, -40}, {-300, -420}, {320, -400}}};

// Holds the rect weakly: the clip doesn't keep it alive, and a frame played after it is gone
// changes nothing.
AnimationClip::Setter Scale(engine::scene::RectTransform& rect) {
    return [weak = views::WeakOf(rect)](float scale) {
        if (auto live = weak.lock()) live->GetNode().GetTransform().SetLocalScale({scale, scale, 1});
    };
}

AnimationClip::Setter Alpha(engine::ui::Image& image) {
    return [weak = views::WeakOf(image)](float alpha) {
        if (auto live = weak.lock()) engine::ui::SetAlpha(*live, alpha);
    };
}

}  // namespace

std::shared_ptr<engine::scene::Node> CompleteChapterView::Create(engine::assets::ArtKit& art) {
    auto root = views::CreateCanvasRoot("CompleteChapterView", KSortingOrder);
    auto& dimmer = views::AddStretched(*root, "dimmer").GetNode();
    views::AddImage(dimmer, art, "dimmer/black", Color::Black().WithAlpha(0.75f));
    auto& content = views::AddRect(*root, "Content", {0, 0}, {960, 1300});
    views::AddImage(content.GetNode(), art, "panel/default");
    auto& ribbon = views::AddRect(content.GetNode(), "ribbon", {0, 640}, {900, 200}).GetNode();
    views::AddImage(ribbon, art, "ribbon/complete").raycastTarget = false;
    auto& title = views::AddText(ribbon, "title", "Chapter complete!", 64, {0, 10}, {700, 120});
    title.alignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};
    auto& picture = views::AddRect(content.GetNode(), "nextChapterImage", {0, 130}, {760, 760}).GetNode();
    auto& image = picture.AddComponent<engine::ui::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    auto& name = views::AddText(content.GetNode(), "nextChapterName", "", 64, {0, -330}, {860, 110});
    name.alignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};
    name.color = Color::FromRgb(0x4A3B2A);
    auto& next = views::AddButton(content.GetNode(), art, "nextButton", "button/green", "Next", {0, -500}, {480, 150});

    auto open = std::make_shared<AnimationClip>(KOpenTime, false);
    auto close = std::make_shared<AnimationClip>(KCloseTime, false);
    // The content pops from 0.2 to 1.06 at 0.3 s and settles at 1 by 0.4 s; the rest of the clip
    // is left to the sparkles.
    open->AddCurve(AnimationCurve{{0, 0.2f}, {0.3f, 1.06f}, {0.4f, 1}}, Scale(content));
    // The content has shrunk to 0 at 0.35 s, but the clip lasts KCloseTime, 1 s, so the finish
    // event comes about 0.65 s later, when the sparkles have faded too.
    close->AddCurve(AnimationCurve{{0, 1}, {0.1f, 1.05f}, {0.35f, 0}}, Scale(content));
    for (size_t i = 0; i < KSparkles.size(); ++i) {
        // Sparkles hang on the root, not on the content, so the scale curves don't move or shrink
        // them.
        auto& sparkle = views::AddRect(*root, "particles" + std::to_string(i), KSparkles[i], {120, 120}).GetNode();
        auto& glow = views::AddImage(sparkle, art, "particle/star", Color::FromRgb(0xFFE36B));
        glow.raycastTarget = false;
        open->AddCurve(AnimationCurve{{0, 0}, {KOpenTime, KParticlesAlpha}}, Alpha(glow));
        // Starts at KParticlesAlpha, where the opening curve ends, so a panel that has fully
        // opened closes without a jump in brightness.
        close->AddCurve(AnimationCurve{{0, KParticlesAlpha}, {KCloseTime, 0}}, Alpha(glow));
    }
    close->AddEventAtEnd(KCloseFinishedEvent);
    auto& animator = root->AddComponent<engine::ui::Animator>();
    // Unscaled time keeps the panel moving at its own pace whatever the game's time scale is.
    animator.updateMode = engine::ui::AnimatorUpdateMode::UnscaledTime;
    animator.AddState(KOpenState, open);
    animator.AddState(KCloseState, close);
    animator.AddTransition({.from = KOpenState,
                            .to = KCloseState,
                            .conditions = {engine::ui::AnimatorCondition::Trigger(controls::AnimatorHash::Close)},
                            .exitTime = std::nullopt});

    // Added last because Parts holds references to components that must exist already. They live
    // in the same node tree as the view.
    auto& view = root->AddComponent<CompleteChapterView>(
        Parts{*root->GetComponent<engine::scene::Canvas>(), animator, next, image, name});
    // The view stores this subscription itself, so the handler refers back to it weakly. Other
    // animator events are ignored.
    view._animatorEvents = animator.OnEvent().Subscribe([weak = views::WeakOf(view)](const std::string& event) {
        if (auto live = weak.lock(); live && event == KCloseFinishedEvent) live->_closeAnimationFinished.OnNext({});
    });
    return root;
}

void CompleteChapterView::SetVisible(bool visible) {
    GetNode().SetActive(visible);
    // The node is activated first, then the opening is started afresh, since the last run left the
    // animator in the closing state.
    if (visible) _parts.animator.Play(KOpenState);
}

void CompleteChapterView::Close() { _parts.animator.SetTrigger(controls::AnimatorHash::Close); }

void CompleteChapterView::OnDestroy() {
    if (_animatorEvents) _animatorEvents->Dispose();
}

}  // namespace complete_chapter
