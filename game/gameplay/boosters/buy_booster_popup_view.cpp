/*
 * Builds the buy popup's node tree in code and gives the controller setters for what it shows.
 * Create makes the parts, stores weak references to them in the view component and returns the
 * root, whose owner keeps the whole tree alive. The setters go through those references, so they
 * do nothing once a part is gone. Price and checkmark share the buy button, and one method
 * switches between them so that they are not shown together.
 */
#include "game/gameplay/boosters/buy_booster_popup_view.hpp"

#include "engine/ui/alpha.hpp"
#include "game/frame/popups/popup_frame.hpp"
#include "game/frame/tweens/scale_tweens.hpp"
#include "game/frame/views/view_builder.hpp"
#include "game/frame/views/view_parts.hpp"
#include "game/frame/views/view_tweens.hpp"
#include "game/gameplay/boosters/booster_label.hpp"

namespace boosters {

namespace {

using engine::gfx::Vec2;

constexpr Vec2 KContentSize{860, 1060};
constexpr double KCheckmarkTime = 0.5;
constexpr float KCheckmarkStartScale = 5;
constexpr float KCheckmarkEndScale = 1.2f;

// Locks the part for the length of the call, so it cannot be destroyed while apply works on it; an
// expired part is skipped.
template <class T>
void Set(const std::weak_ptr<T>& part, auto apply) {
    if (auto live = part.lock()) apply(*live);
}

}  // namespace

std::shared_ptr<engine::scene::Node> BuyBoosterPopupView::Create(engine::assets::ArtKit& art) {
    auto root = views::CreateCanvasRoot("BuyBoosterPopupView", KSortingOrder);
    auto& content = popups::AddPopupFrame(*root, art, KContentSize).GetNode();
    auto& view = root->AddComponent<BuyBoosterPopupView>();
    view.FindParts();

    view._boosterName = views::WeakOf(AddBoosterLabel(content, "boosterName", 72, {0, 410}, {760, 110}));
    auto& icon = views::AddRect(content, "boosterIcon", {0, 170}, {300, 300}).GetNode().AddComponent<engine::ui::Image>();
    icon.preserveAspect = true;
    // The icon is decoration and should not catch the pointer.
    icon.raycastTarget = false;
    view._boosterIcon = views::WeakOf(icon);
    view._boosterDescription = views::WeakOf(AddBoosterLabel(content, "boosterDescription", 44, {0, -90}, {760, 200}));

    auto& buy = views::AddButton(content, art, "buyButton", "button/green", "", {0, -350}, {440, 150});
    view._buyButton = views::WeakOf(buy);
    // The button is made with an empty label, which then serves as the price text. AddButton must
    // supply a child named "label" with a Text on it, and the lookup has to come before the
    // renaming.
    auto* price = buy.GetNode().Find("label");
    price->SetName("boosterPrice");
    view._boosterPrice = views::WeakOf(price->GetComponent<engine::ui::Text>());
    auto& checkmark = views::AddRect(buy.GetNode(), "checkmarkImage", {}, {130, 130}).GetNode();
    // The checkmark lies over the buy button, so it must not take the pointer from it.
    views::AddImage(checkmark, art, "icon/check").raycastTarget = false;
    view._checkmarkImage = views::WeakOf(*checkmark.GetComponent<engine::ui::Image>());
    checkmark.SetActive(false);

    // Half the content size less 40 gives {390, 490}, so the button keeps its distance from the
    // corner if KContentSize changes.
    auto& close = views::AddRect(content, "closeButton", {KContentSize.x / 2 - 40, KContentSize.y / 2 - 40}, {110, 110})
                      .GetNode();
    views::AddImage(close, art, "icon/close");
    view.SetCloseButton(close.AddComponent<engine::ui::Button>());
    return root;
}

void BuyBoosterPopupView::SetBoosterIcon(const engine::gfx::Sprite& sprite) {
    Set(_boosterIcon, [&](engine::ui::Image& image) { image.sprite = sprite; });
}

void BuyBoosterPopupView::SetBoosterName(std::string name) {
    Set(_boosterName, [&](engine::ui::Text& text) { text.SetText(std::move(name)); });
}

void BuyBoosterPopupView::SetBoosterDescription(std::string description) {
    Set(_boosterDescription, [&](engine::ui::Text& text) { text.SetText(std::move(description)); });
}

void BuyBoosterPopupView::SetBoosterPrice(std::string price) {
    Set(_boosterPrice, [&](engine::ui::Text& text) { text.SetText(std::move(price)); });
}

void BuyBoosterPopupView::SetCloseButtonVisible(bool visible) {
    // Switches the whole node, so the hidden button cannot be pressed either.
    if (auto* close = CloseButton()) close->GetNode().SetActive(visible);
}

void BuyBoosterPopupView::SetCheckmarkVisible(bool visible) {
    Set(_checkmarkImage, [&](engine::ui::Image& image) { image.GetNode().SetActive(visible); });
    Set(_boosterPrice, [&](engine::ui::Text& text) { text.GetNode().SetActive(!visible); });
}

engine::tween::Sequence BuyBoosterPopupView::AnimateCheckmark(engine::tween::TweenManager& tweens) {
    SetCheckmarkVisible(true);
    // Unscaled time lets the checkmark finish, and with it the popup close, even while game time
    // stands still.
    auto sequence = tweens.CreateSequence().SetUnscaled(true);
    auto image = _checkmarkImage.lock();
    // Without an image the caller still gets a valid, empty sequence to attach its completion to.
    if (!image) return sequence;
    // Alpha and scale are set at once, not by the tweens, so the checkmark is not seen at full
    // opacity and its old size before they first update.
    engine::ui::SetAlpha(*image, 0);
    auto& transform = image->GetNode().GetTransform();
    transform.SetLocalScale({KCheckmarkStartScale, KCheckmarkStartScale, KCheckmarkStartScale});
    const std::weak_ptr<engine::ui::Image> weak = image;
    sequence.Join(views::AlphaTo(tweens, weak, 1, KCheckmarkTime));
    // Joined to the fade, so the two run side by side and take 0.5 s together, not 1 s. OutBack
    // overshoots: the scale dips a little below 1.2 before it settles there.
    sequence.Join(tweens::ScaleTo(tweens, image->GetNode(), KCheckmarkEndScale, KCheckmarkTime)
                      .SetEase(engine::tween::Ease::OutBack));
    return sequence;
}

}  // namespace boosters
