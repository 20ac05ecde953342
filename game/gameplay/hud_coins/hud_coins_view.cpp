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

}  // namespace

HudCoinsView& HudCoinsView::Create(engine::scene::Node& parent, std::string name, Vec2 position,
                                   engine::assets::ArtKit& art, engine::tween::TweenManager& tweens) {
    auto& root = views::AddRect(parent, std::move(name), position, KSize).GetNode();
    auto& canvasGroup = root.AddComponent<engine::scene::CanvasGroup>();
    auto& plate = views::AddStretched(root, "plate");
    views::AddImage(plate.GetNode(), art, "panel/default", engine::gfx::Color{1, 1, 1, 0.8f}).raycastTarget = false;
    auto& icon = views::AddRect(root, "transform", {-KSize.x / 2 + KIconSize / 2, 0}, {KIconSize, KIconSize});
    views::AddImage(icon.GetNode(), art, "icon/coin").raycastTarget = false;
    auto& text = views::AddText(root, "coinsText", "0", KFontSize, {KIconSize / 2, 0}, {KSize.x - KIconSize, KSize.y});
    text.alignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};
    text.color = engine::gfx::Color::Black();
    return root.AddComponent<HudCoinsView>(canvasGroup, text, icon.GetNode(), tweens);
}

HudCoinsView::HudCoinsView(engine::scene::CanvasGroup& canvasGroup, engine::ui::Text& coinsText,
                           engine::scene::Node& transform, engine::tween::TweenManager& tweens)
    : _canvasGroup(canvasGroup), _coinsText(coinsText), _transform(transform), _tweens(tweens) {}

void HudCoinsView::PunchScale() {
    if (!Visible()) return;
    if (_tween) _tween->Dispose();
    auto icon = _transform.weak_from_this();
    auto text = _coinsText.GetNode().weak_from_this();
    auto sequence = _tweens.CreateSequence()
                        .SetUnscaled(true)
                        .Append(tweens::PunchLocalScale(_tweens, _transform, KPunchStrength, KPunchDuration,
                                                        KPunchVibrato))
                        .Join(tweens::PunchLocalScale(_tweens, _coinsText.GetNode(), KPunchStrength, KPunchDuration,
                                                      KPunchVibrato))
                        .OnComplete([icon, text] {
                            tweens::ResetLocalScale(icon);
                            tweens::ResetLocalScale(text);
                        });
    _tween = tweens::ToDisposable(sequence, true);
}

void HudCoinsView::OnDestroy() {
    if (auto running = std::exchange(_tween, nullptr)) running->Dispose();
}

}  // namespace hud_coins
