/*
 * Builds the praise picture with its pop-in and fade, and replays that animation on request.
 * Create puts the animator and the view on the root node and the picture on a child, which the two
 * curves then drive.
 */
#include "game/gameplay/chain_feedback/chain_feedback_view.hpp"

#include "engine/ui/alpha.hpp"
#include "engine/ui/animation_clip.hpp"
#include "game/frame/views/view_builder.hpp"
#include "game/frame/views/view_parts.hpp"

namespace chain_feedback {

using engine::ui::AnimationClip;
using engine::ui::AnimationCurve;

ChainFeedbackView& ChainFeedbackView::Create(engine::scene::Node& parent, engine::gfx::Vec2 position) {
    auto& root = views::AddRect(parent, "ChainFeedbackView", position, {700, 260}).GetNode();
    auto& message = views::AddStretched(root, "messageImage");
    auto& image = message.GetNode().AddComponent<engine::ui::Image>();
    image.raycastTarget = false;
    image.preserveAspect = true;

    // Pops in past its size, settles, holds, then fades.
    auto show = std::make_shared<AnimationClip>(KShowTime, false);
    // Scale goes from 0.3 to 1.12 at 0.18 s and back to 1 at 0.3 s. The setters hold weak
    // references, so a clip that outlasts the picture does nothing.
    show->AddCurve(AnimationCurve{{0, 0.3f}, {0.18f, 1.12f}, {0.3f, 1}},
                   [weak = views::WeakOf(message)](float scale) {
                       if (auto live = weak.lock()) live->GetNode().GetTransform().SetLocalScale({scale, scale, 1});
                   });
    // Opaque from 0.12 s to 1.2 s, then half a second of fading up to KShowTime.
    show->AddCurve(AnimationCurve{{0, 0}, {0.12f, 1}, {1.2f, 1}, {KShowTime, 0}}, [weak = views::WeakOf(image)](float a) {
        if (auto live = weak.lock()) engine::ui::SetAlpha(*live, a);
    });
    auto& animator = root.AddComponent<engine::ui::Animator>();
    animator.AddState(KShowState, show);
    auto& view = root.AddComponent<ChainFeedbackView>(image, animator);
    root.SetActive(false);
    return view;
}

void ChainFeedbackView::SetVisible(bool visible) {
    // The animator sits on this node, so the node is activated before the state plays.
    GetNode().SetActive(visible);
    if (visible) _animator.Play(KShowState);
}

}  // namespace chain_feedback
