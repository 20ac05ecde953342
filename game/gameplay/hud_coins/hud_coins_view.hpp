#pragma once
// A coins counter: a coin "transform" (the particle target and punch pivot) beside
// the balance "coinsText", the notification dot "newNotificationBubble" and, on
// some screens, a "shopButton", under one canvas group that screens may fade.
#include <memory>
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/gfx/math.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/frame/tweens/i_animation_disposable.hpp"

namespace hud_coins {

class HudCoinsView final : public engine::scene::Component {
public:
    struct Parts {
        engine::scene::CanvasGroup& canvasGroup;
        engine::ui::Text& coinsText;
        engine::scene::Node& transform;
        engine::scene::Node& newNotificationBubble;
        engine::ui::Button* shopButton;
    };

    // A counter node named `name` under `parent`, with a shop button when asked.
    static HudCoinsView& Create(engine::scene::Node& parent, std::string name, engine::gfx::Vec2 position,
                                engine::assets::ArtKit& art, engine::tween::TweenManager& tweens,
                                bool withShopButton = false);

    HudCoinsView(Parts parts, engine::tween::TweenManager& tweens) : _parts(parts), _tweens(tweens) {}

    bool Visible() const { return GetNode().ActiveInHierarchy(); }
    void SetVisible(bool visible) { GetNode().SetActive(visible); }
    engine::scene::CanvasGroup& CanvasGroup() const { return _parts.canvasGroup; }
    engine::scene::Node& Transform() const { return _parts.transform; }
    const engine::ui::Text& Text() const { return _parts.coinsText; }
    void SetText(std::string text) { _parts.coinsText.SetText(std::move(text)); }
    // Null on a counter without one.
    engine::ui::Button* ShopButton() const { return _parts.shopButton; }
    // Nothing on a counter without a shop button.
    void SetShopButtonVisible(bool visible) {
        if (_parts.shopButton) _parts.shopButton->GetNode().SetActive(visible);
    }
    void SetNewNotificationBubbleVisible(bool visible) { _parts.newNotificationBubble.SetActive(visible); }
    // Punches the coin and the balance on unscaled time; nothing while hidden. A
    // punch still running is completed first.
    void PunchScale();

    void OnDestroy() override;

private:
    Parts _parts;
    engine::tween::TweenManager& _tweens;
    tweens::TweenDisposablePtr _tween;
};

}  // namespace hud_coins
