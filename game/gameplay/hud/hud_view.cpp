/*
 * Builds the top bar with its map button, coins counter and settings button, and lifts the first
 * two for tutorials. Create places the items on the safe area's bar and passes their references to
 * the component on the root, which the two setters then use.
 */
#include "game/gameplay/hud/hud_view.hpp"

#include "game/frame/views/view_builder.hpp"
#include "game/gameplay/hud/notification_dot.hpp"
#include "game/gameplay/hud/tutorial_lift.hpp"

namespace hud {

using engine::gfx::Vec2;
using engine::scene::Node;

namespace {

// The bar's distance below the top of the safe area.
constexpr float KBarY = -100;
constexpr Vec2 KButtonSize{150, 150};

// A bar item keeps its distance from the top whatever the screen's height.
void KeepOnTheBar(Node& item) { views::AnchorAt(*item.GetComponent<engine::scene::RectTransform>(), {0.5f, 1}); }

// The y of the position only means a distance from the top once KeepOnTheBar has set the anchor:
// -100 is then 100 below the edge.
engine::ui::Button& AddIconButton(Node& parent, engine::assets::ArtKit& art, std::string name, const std::string& icon,
                                  Vec2 position) {
    auto& button = views::AddIconButton(parent, art, std::move(name), icon, position, KButtonSize);
    KeepOnTheBar(button.GetNode());
    return button;
}

}  // namespace

std::shared_ptr<Node> HudView::Create(engine::assets::ArtKit& art, engine::tween::TweenManager& tweens) {
    // The bar keeps to the top of the screen, below a notch.
    auto [root, bar] = views::CreateSafeAreaCanvasRoot("HudView", KSortingOrder, true, false);
    auto& barNode = bar.GetNode();

    auto& map = AddIconButton(barNode, art, "mapButton", "icon/map", {-430, KBarY});
    // The canvas sits on the button's own node, so the dot and the arrow added below it belong to
    // what is lifted.
    auto& mapCanvas = AddLiftCanvas(map.GetNode());
    auto& notification = AddNotificationDot(map.GetNode(), art, "mapNotification");
    auto& mapArrow = AddTutorialArrow(map.GetNode(), art, "mapButtonTutorialArrow", {0, -130});

    auto& coins = hud_coins::HudCoinsView::Create(barNode, "coinsView", {60, KBarY}, art, tweens, true);
    // The coins view does not come through AddIconButton, so it needs its top anchor set here to
    // line up with the buttons.
    KeepOnTheBar(coins.GetNode());
    auto& coinsCanvas = AddLiftCanvas(coins.GetNode());
    auto& coinsArrow = AddTutorialArrow(coins.GetNode(), art, "hudCoinsTutorialArrow", {0, -120});

    auto& settings = AddIconButton(barNode, art, "settingsButton", "icon/settings", {430, KBarY});

    // The order must match the fields of Parts. Map and settings are both buttons, and swapping
    // them would still compile.
    root->AddComponent<HudView>(
        Parts{coins, coinsCanvas, coinsArrow, map, mapCanvas, notification, mapArrow, settings});
    return root;
}

void HudView::SetOverrideHudCoinsSorting(bool lifted) {
    SetLifted(_parts.hudCoinsCanvas, _parts.hudCoinsTutorialArrow, lifted);
}

// Uses the map button's own canvas and arrow, so the coins counter keeps its state.
void HudView::SetOverrideMapButtonSorting(bool lifted) {
    SetLifted(_parts.mapButtonCanvas, _parts.mapButtonTutorialArrow, lifted);
}

}  // namespace hud
