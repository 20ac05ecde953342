#pragma once
// The gameplay scene's top bar: the coins counter, the map button with its
// notification dot, and the settings button. The coins counter and the map button can be lifted above the
// tutorial overlay, each with its arrow.
#include <memory>

#include "engine/assets/art_kit.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/button.hpp"
#include "game/gameplay/hud_coins/hud_coins_view.hpp"

namespace hud {

class HudView final : public engine::scene::Component {
public:
    static constexpr int KSortingOrder = 11;

    struct Parts {
        hud_coins::HudCoinsView& coinsView;
        engine::scene::Canvas& hudCoinsCanvas;
        engine::scene::Node& hudCoinsTutorialArrow;
        engine::ui::Button& mapButton;
        engine::scene::Canvas& mapButtonCanvas;
        engine::scene::Node& mapNotification;
        engine::scene::Node& mapButtonTutorialArrow;
        engine::ui::Button& settingsButton;
    };

    // The bar's canvas root "HudView".
    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art, engine::tween::TweenManager& tweens);

    explicit HudView(Parts parts) : _parts(parts) {}

    hud_coins::HudCoinsView& CoinsView() { return _parts.coinsView; }
    engine::ui::Button& ButtonMap() { return _parts.mapButton; }
    engine::ui::Button& SettingsButton() { return _parts.settingsButton; }
    const Parts& GetParts() const { return _parts; }

    void SetOverrideHudCoinsSorting(bool lifted);
    void SetOverrideMapButtonSorting(bool lifted);
    void SetMapNotificationVisible(bool visible) { _parts.mapNotification.SetActive(visible); }

private:
    Parts _parts;
};

}  // namespace hud
