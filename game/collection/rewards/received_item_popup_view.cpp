/*
 * Builds the card's node tree and its animator, and turns the animator's named events into the
 * view's two callbacks. Create wires it all: the Open clip runs into Shown by itself, while Close
 * is reached by a trigger. SetVisible, Close and Reopen only steer that animator and the node's
 * active flag. The view decides nothing about when to close; its user listens to the callbacks and
 * hides it.
 */
#include "game/collection/rewards/received_item_popup_view.hpp"

#include "engine/ui/animation_clip.hpp"
#include "engine/ui/animation_curve.hpp"
#include "engine/ui/sprite_atlas.hpp"
#include "game/frame/controls/animator_hash.hpp"
#include "game/frame/views/view_builder.hpp"
#include "game/frame/views/view_parts.hpp"

namespace rewards {

namespace {

using engine::ui::AnimationClip;
using engine::ui::AnimationCurve;

constexpr const char* KOpenState = "Open";
constexpr const char* KShownState = "Shown";
constexpr const char* KCloseState = "Close";
// Clips and the handler in Create match events by these strings, so both sides must use the same
// constants.
constexpr const char* KOpenedEvent = "OnPopupOpened";
constexpr const char* KClosedEvent = "OnPopupClosed";
constexpr engine::gfx::Vec2 KCardSize{760, 460};
constexpr float KCardY = 260;
const engine::gfx::Color KTextColor = engine::gfx::Color::FromRgb(0x4A3B2A);

AnimationClip::Setter CardScale(engine::scene::Node& card) {
    // The clip's setter holds the card weakly, so it does not keep the node alive and does nothing
    // once the card is gone.
    return [weak = card.weak_from_this()](float scale) {
        if (auto live = weak.lock()) live->GetTransform().SetLocalScale({scale, scale, 1});
    };
}

}  // namespace

std::shared_ptr<engine::scene::Node> ReceivedItemPopupView::Create(engine::assets::ArtKit& art) {
    auto root = views::CreateCanvasRoot("ReceivedItemPopupView", KSortingOrder);
    auto& card = views::AddRect(*root, "card", {0, KCardY}, KCardSize).GetNode();
    views::AddImage(card, art, "panel/default");
    auto& item = views::AddRect(card, "itemImage", {0, 60}, {240, 240}).GetNode();
    auto& itemImage = item.AddComponent<engine::ui::Image>();
    // The picture takes no pointer hits, as it is only there to be looked at.
    itemImage.raycastTarget = false;
    auto& description = views::AddText(card, "itemDescription", "", 64, {0, -140}, {700, 110});
    description.alignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};
    description.color = KTextColor;
    // A coin reward's line starts with the coin, shown inline.
    if (auto coin = art.Sprite("icon/coin"))
        description.spriteAtlas = std::make_shared<engine::ui::SpriteAtlas>(std::vector<engine::gfx::Sprite>{*coin});
    // Measured from the centres, the button reaches 330 + 50 = 380 and 180 + 50 = 230, exactly
    // half the card's size, so it fills the top right corner.
    auto& close = views::AddButton(card, art, "closeButton", "icon/close", "", {330, 180}, {100, 100});

    auto open = std::make_shared<AnimationClip>(KOpenAnimationTime, false);
    // The card grows from nothing to 1.1 at 0.21 s, then settles at its full size at 0.3 s.
    open->AddCurve(AnimationCurve{{0, 0}, {KOpenAnimationTime * 0.7f, 1.1f}, {KOpenAnimationTime, 1}}, CardScale(card));
    open->AddEventAtEnd(KOpenedEvent);
    // This clip has no curve and no event, so the card rests at the scale the opening left.
    auto shown = std::make_shared<AnimationClip>(1.0f, true);
    auto closing = std::make_shared<AnimationClip>(KCloseAnimationTime, false);
    closing->AddCurve(AnimationCurve{{0, 1}, {KCloseAnimationTime, 0}}, CardScale(card));
    closing->AddEventAtEnd(KClosedEvent);
    auto& animator = root->AddComponent<engine::ui::Animator>();
    animator.updateMode = engine::ui::AnimatorUpdateMode::UnscaledTime;
    animator.AddState(KOpenState, open);
    animator.AddState(KShownState, shown);
    animator.AddState(KCloseState, closing);
    // With no condition, the exit time alone ends the opening, once the clip has played through.
    animator.AddTransition({.from = KOpenState, .to = KShownState, .conditions = {}, .exitTime = 1.0f});
    // Starting from any state lets a close cut the opening short. The opened event may then not
    // come, so users must not wait for it before handling a close.
    animator.AddTransition({.from = engine::ui::Animator::KAnyState,
                            .to = KCloseState,
                            .conditions = {engine::ui::AnimatorCondition::Trigger(controls::AnimatorHash::Close)},
                            .exitTime = std::nullopt});

    auto& view = root->AddComponent<ReceivedItemPopupView>(
        Parts{*root->GetComponent<engine::scene::Canvas>(), animator, close, itemImage, description});
    // The weak handle keeps the subscription from owning the view, which itself owns the
    // subscription.
    view._animatorEvents.Add(animator.OnEvent().Subscribe([weak = views::WeakOf(view)](const std::string& name) {
        auto live = weak.lock();
        if (!live) return;
        if (name == KOpenedEvent) live->OnPopupOpened();
        if (name == KClosedEvent) live->OnPopupClosed();
    }));
    return root;
}

void ReceivedItemPopupView::SetVisible(bool visible) {
    // Showing a card that is already visible does not restart its opening.
    if (visible && !GetNode().ActiveSelf()) _parts.animator.Play(KOpenState);
    GetNode().SetActive(visible);
}

void ReceivedItemPopupView::Close() { _parts.animator.SetTrigger(controls::AnimatorHash::Close); }

void ReceivedItemPopupView::Reopen() {
    // A trigger still set from the last Close would send the reopened card straight back to
    // closing.
    _parts.animator.ResetTrigger(controls::AnimatorHash::Close);
    _parts.animator.Play(KOpenState);
}

}  // namespace rewards
