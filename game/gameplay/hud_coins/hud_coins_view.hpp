#pragma once
// A coins counter: a coin "transform" (the particle target and punch pivot) beside
// the balance "coinsText", under one canvas group that screens may fade.
#include <memory>
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/gfx/math.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/text.hpp"
#include "game/frame/tweens/i_animation_disposable.hpp"

namespace hud_coins {

class HudCoinsView final : public engine::scene::Component {
public:
    // A counter node named `name` under `parent`.
    static HudCoinsView& Create(engine::scene::Node& parent, std::string name, engine::gfx::Vec2 position,
                                engine::assets::ArtKit& art, engine::tween::TweenManager& tweens);

    HudCoinsView(engine::scene::CanvasGroup& canvasGroup, engine::ui::Text& coinsText, engine::scene::Node& transform,
                 engine::tween::TweenManager& tweens);

    bool Visible() const { return GetNode().ActiveInHierarchy(); }
    void SetVisible(bool visible) { GetNode().SetActive(visible); }
    engine::scene::CanvasGroup& CanvasGroup() const { return _canvasGroup; }
    engine::scene::Node& Transform() const { return _transform; }
    const engine::ui::Text& Text() const { return _coinsText; }
    void SetText(std::string text) { _coinsText.SetText(std::move(text)); }
    // Punches the coin and the balance on unscaled time; nothing while hidden. A
    // punch still running is completed first.
    void PunchScale();

    void OnDestroy() override;

private:
    engine::scene::CanvasGroup& _canvasGroup;
    engine::ui::Text& _coinsText;
    engine::scene::Node& _transform;
    engine::tween::TweenManager& _tweens;
    tweens::TweenDisposablePtr _tween;
};

}  // namespace hud_coins
