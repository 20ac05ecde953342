/*
 * Lays out the coins counter and plays its punch. Create builds the nodes with the shop button and
 * the bubble hidden, leaving it to the setters to show them, and passes them to the component as
 * Parts. One handle tracks the punch in progress, so that PunchScale can finish it before the next
 * and OnDestroy can end it with the view.
 */
#include "game/gameplay/hud_coins/hud_coins_view.hpp"

#include "engine/scene/rect_transform.hpp"
#include "game/frame/tweens/scale_tweens.hpp"
#include "game/frame/tweens/tween_disposable.hpp"
#include "game/frame/views/view_builder.hpp"

namespace hud_coins {

using engine::gfx::Vec2;

namespace {

constexpr Vec2 KSize{360, 110};
constexpr float KIconSize = 100;
constexpr float KFontSize = 56;
constexpr float KPunchStrength = 0.2f;
constexpr double KPunchDuration = 0.3;
constexpr int KPunchVibrato = 10;
constexpr float KShopButtonSize = 110;
constexpr float KBubbleSize = 54;
// Comes to {170, 45}, 10 units in from the plate's upper right corner; at 54 units across, the
// bubble sticks out by 17 on both sides.
constexpr Vec2 KBubblePosition{KSize.x / 2 - 10, KSize.y / 2 - 10};
const engine::gfx::Color KBubbleColor = engine::gfx::Color::FromRgb(0xE8433A);

}  // namespace

HudCoinsView& HudCoinsView::Create(engine::scene::Node& parent, std::string name, Vec2 position,
                                   engine::assets::ArtKit& art, engine::tween::TweenManager& tweens,
                                   bool withShopButton) {
    auto& root = views::AddRect(parent, std::move(name), position, KSize).GetNode();
    auto& canvasGroup = root.AddComponent<engine::scene::CanvasGroup>();
    auto& plate = views::AddStretched(root, "plate");
    views::AddImage(plate.GetNode(), art, "panel/default", engine::gfx::Color{1, 1, 1, 0.8f}).raycastTarget = false;
    // The icon is centred at x -130 and covers -180 to -80; the text, 260 wide around x 50, takes
    // the rest from -80 to 180.
    auto& icon = views::AddRect(root, "transform", {-KSize.x / 2 + KIconSize / 2, 0}, {KIconSize, KIconSize});
    views::AddImage(icon.GetNode(), art, "icon/coin").raycastTarget = false;
    auto& text = views::AddText(root, "coinsText", "0", KFontSize, {KIconSize / 2, 0}, {KSize.x - KIconSize, KSize.y});
    text.alignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};
    text.color = engine::gfx::Color::Black();
    engine::ui::Button* shop = nullptr;
    if (withShopButton) {
        // Centred at x 235, the button starts at the plate's right edge, 180, and so lies outside
        // the counter's own width.
        shop = &views::AddIconButton(root, art, "shopButton", "icon/shop", {KSize.x / 2 + KShopButtonSize / 2, 0},
                                      {KShopButtonSize, KShopButtonSize});
        shop->GetNode().SetActive(false);
    }
    auto& bubble = views::AddRect(root, "newNotificationBubble", KBubblePosition, {KBubbleSize, KBubbleSize}).GetNode();
    views::AddImage(bubble, art, "icon/star", KBubbleColor).raycastTarget = false;
    bubble.SetActive(false);
    return root.AddComponent<HudCoinsView>(Parts{canvasGroup, text, icon.GetNode(), bubble, shop}, tweens);
}

void HudCoinsView::PunchScale() {
    if (!Visible()) return;
    if (_tween) _tween->Dispose();
    // Weak pointers, because the completion callback can also run when OnDestroy disposes the
    // punch.
    auto icon = _parts.transform.weak_from_this();
    auto text = _parts.coinsText.GetNode().weak_from_this();
    auto sequence = _tweens.CreateSequence()
                        .SetUnscaled(true)
                        .Append(tweens::PunchLocalScale(_tweens, _parts.transform, KPunchStrength, KPunchDuration,
                                                        KPunchVibrato))
                        .Join(tweens::PunchLocalScale(_tweens, _parts.coinsText.GetNode(), KPunchStrength,
                                                      KPunchDuration, KPunchVibrato))
                        .OnComplete([icon, text] {
                            tweens::ResetLocalScale(icon);
                            tweens::ResetLocalScale(text);
                        });
    // The true makes Dispose complete the sequence instead of just stopping it, so the scales are
    // reset even when a punch is cut short by the next one.
    _tween = tweens::ToDisposable(sequence, true);
}

void HudCoinsView::OnDestroy() {
    if (auto running = std::exchange(_tween, nullptr)) running->Dispose();
}

}  // namespace hud_coins
