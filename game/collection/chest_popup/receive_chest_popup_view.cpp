/*
 * Builds the chest popup as one node tree and turns its animator's finish events into the open and
 * close callbacks that other code subscribes to. Create adds the layers back to front, gathers
 * references to them in Parts and attaches the view to the root. After that, SetVisible(true) and
 * Close start the two animations, and OnAnimationEvent reports when each has ended.
 */
#include "game/collection/chest_popup/receive_chest_popup_view.hpp"

#include "game/frame/popups/popup_animator.hpp"
#include "game/frame/views/view_builder.hpp"
#include "game/frame/views/view_parts.hpp"

namespace chest_popup {

using engine::gfx::Color;
using engine::gfx::Vec2;

namespace {

// Used twice in Create, for the dimmer's initial colour and for the animator, so both work with
// the same darkness.
constexpr float KDimmerAlpha = 0.85f;
constexpr float KRewardY = -380;
constexpr float KRewardSpacing = 330;

}  // namespace

std::shared_ptr<engine::scene::Node> ReceiveChestPopupView::Create(engine::assets::ArtKit& art) {
    auto root = views::CreateCanvasRoot("ReceiveChestPopupView", KSortingOrder);
    auto& dimmer = views::AddImage(views::AddStretched(*root, "dimmer").GetNode(), art, "dimmer/black",
                                    Color{0, 0, 0, KDimmerAlpha});
    // The dimmer and the chest picture take no raycasts; taps are meant for the catcher that is
    // added last.
    dimmer.raycastTarget = false;
    auto& content = views::AddStretched(*root, "content");
    auto& panel = content.GetNode();
    views::AddCentredText(panel, "title", "Wallpaper chest", 80, {0, 700}, {900, 120}, Color::White());

    // Both markers are empty rects that only carry positions. The chest is created at the initial
    // one, so changing that marker here also moves the chest's start.
    auto& initial = views::AddRect(panel, "chestInitialPosition", {0, -60}, {});
    auto& open = views::AddRect(panel, "chestOpenPosition", {0, 300}, {});
    auto& chest = views::AddRect(panel, "chest", initial.anchoredPosition, {420, 420});
    views::AddImage(chest.GetNode(), art, "icon/chest").raycastTarget = false;
    auto& skeleton = chest.GetNode().AddComponent<engine::ui::SkeletonAnimation>();
    skeleton.useUnscaledTime = true;
    skeleton.AddAnimationData(KIdleAnimation, 1.0f);
    skeleton.AddAnimationData(KOpenAnimation, 0.5f);

    std::vector<engine::scene::RectTransform*> positions;
    std::vector<ChestRewardView*> cards;
    for (int i = 0; i < KRewardSlots; ++i) {
        // Centres the row on x = 0. With three slots the middle index is (3 - 1) / 2.0 = 1, which
        // gives x = -330, 0 and 330. The float division keeps an even number of slots centred too.
        const float x = (static_cast<float>(i) - (KRewardSlots - 1) / 2.0f) * KRewardSpacing;
        positions.push_back(&views::AddRect(panel, "rewardPosition_" + std::to_string(i), {x, KRewardY}, {}));
    }
    for (int i = 0; i < KRewardSlots; ++i) cards.push_back(&ChestRewardView::Create(panel, art, i));
    auto& tap = views::AddCentredText(panel, "tapToContinueText", "Tap to continue", 56, {0, -760}, {900, 100},
                                       Color::White())
                    .GetNode();

    // Last, over everything: every tap lands here.
    auto& catcher = views::AddStretched(*root, "closeButton").GetNode();
    // Fully transparent, and unlike the other pictures its raycastTarget is left alone, so it can
    // receive the taps for the button.
    views::AddImage(catcher, art, "dimmer/black", Color::Clear());
    auto& closeButton = catcher.AddComponent<engine::ui::Button>();

    auto& animator = popups::AddPopupAnimator(*root, content, dimmer,
                                              {KOpenAnimationTime, KCloseAnimationTime, KDimmerAlpha});
    // Parts holds references and raw pointers into the tree, so the view is added only when every
    // part exists. They stay usable only as long as those nodes do.
    auto& view = root->AddComponent<ReceiveChestPopupView>(Parts{*root->GetComponent<engine::scene::Canvas>(),
                                                                 animator, closeButton, skeleton, chest, initial, open,
                                                                 std::move(positions), std::move(cards), tap});
    // The handler holds the view weakly, so an event that arrives after the view is gone is
    // ignored.
    view._animatorEvents = animator.OnEvent().Subscribe([weak = views::WeakOf(view)](const std::string& event) {
        if (auto live = weak.lock()) live->OnAnimationEvent(event);
    });
    return root;
}

// Hiding only deactivates the node and starts no closing animation; Close does that.
void ReceiveChestPopupView::SetVisible(bool visible) {
    GetNode().SetActive(visible);
    if (visible) popups::PlayPopupOpen(_parts.animator);
}

void ReceiveChestPopupView::Close() { popups::PlayPopupClose(_parts.animator); }

// Events with other names are ignored.
void ReceiveChestPopupView::OnAnimationEvent(const std::string& name) {
    if (name == popups::KOpenFinishedEvent) _openCallback.OnNext({});
    if (name == popups::KCloseFinishedEvent) _closeCallback.OnNext({});
}

// The handle is empty if Create never subscribed, hence the check.
void ReceiveChestPopupView::OnDestroy() {
    if (_animatorEvents) _animatorEvents->Dispose();
}

}  // namespace chest_popup
