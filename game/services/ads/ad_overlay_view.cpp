/*
 * Builds the full-screen ad overlay in code and lets its user fill and toggle it. Create hangs the
 * widgets under one canvas root and leaves the view weak references to them, so the scene nodes
 * decide how long they live.
 */
#include "game/services/ads/ad_overlay_view.hpp"

#include "game/frame/views/view_builder.hpp"
#include "game/frame/views/view_parts.hpp"

namespace ads {

namespace {

// Above the busy indicator (900): an ad covers everything while it plays.
constexpr int KSortingOrder = 950;
// Alpha 1 makes the ad opaque, so nothing of the game shows through.
const engine::gfx::Color KBackground{0.1f, 0.12f, 0.16f, 1};

}  // namespace

std::shared_ptr<engine::scene::Node> AdOverlayView::Create(engine::assets::ArtKit& art) {
    auto root = views::CreateCanvasRoot("AdOverlayView", KSortingOrder);
    auto& view = root->AddComponent<AdOverlayView>();
    auto& ad = views::AddStretched(*root, "adButton");
    ad.GetNode().AddComponent<engine::ui::Image>().color = KBackground;
    view._adButton = views::WeakOf(ad.GetNode().AddComponent<engine::ui::Button>());

    // Both texts start empty; SetTitle and SetCountdown fill them for each ad.
    auto& title = views::AddText(*root, "titleText", "", 72, {0, 200}, {900, 200});
    title.alignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};
    view._titleText = views::WeakOf(title);
    auto& countdown = views::AddText(*root, "countdownText", "", 56, {0, -40}, {900, 160});
    countdown.alignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};
    view._countdownText = views::WeakOf(countdown);
    view._closeButton =
        views::WeakOf(views::AddButton(*root, art, "closeButton", "button/grey", "Close", {360, 820}, {280, 120}));
    return root;
}

// Like SetCountdown, this does nothing once its label is gone.
void AdOverlayView::SetTitle(std::string text) {
    if (auto title = _titleText.lock()) title->SetText(std::move(text));
}

void AdOverlayView::SetCountdown(std::string text) {
    if (auto countdown = _countdownText.lock()) countdown->SetText(std::move(text));
}

// Switches the whole node, so the widgets are kept and the same overlay can serve the next ad.
void AdOverlayView::SetVisible(bool visible) { GetNode().SetActive(visible); }

// Reads the node's own flag, the one SetVisible writes.
bool AdOverlayView::Visible() const { return GetNode().ActiveSelf(); }

}  // namespace ads
