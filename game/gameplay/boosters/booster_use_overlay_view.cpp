/*
 * Builds the overlay's node tree in code and switches parts of it on and off. `Create` makes all
 * the rows and one shared Use button up front, then stores pointers to them in the component on
 * the root. Selecting a booster later only changes which nodes are active.
 */
#include "game/gameplay/boosters/booster_use_overlay_view.hpp"

#include "game/frame/views/view_builder.hpp"
#include "game/gameplay/boosters/booster_label.hpp"
#include "game/gameplay/boosters/booster_names.hpp"

namespace boosters {

namespace {

using engine::gfx::Color;
using engine::gfx::Vec2;

// Black at 30 percent opacity, so the board stays visible behind the overlay.
constexpr float KDimmerAlpha = 0.3f;
// Over the titles and the goal, below the coins counter and its tutorial arrow, and
// clear of the quests button at the right edge (which a tutorial may lift above it).
constexpr Vec2 KPanelPosition{0, 530};
constexpr Vec2 KPanelSize{720, 330};

}  // namespace

std::shared_ptr<engine::scene::Node> BoosterUseOverlayView::Create(engine::assets::ArtKit& art) {
    auto root = views::CreateCanvasRoot("BoosterUseOverlayView", KSortingOrder);
    auto& dimmer = views::AddStretched(*root, "dimmer").GetNode();
    // An image that caught raycasts would block the board, where Swap and Combine are aimed.
    views::AddImage(dimmer, art, "dimmer/black", Color{0, 0, 0, KDimmerAlpha}).raycastTarget = false;

    auto& panel = views::AddRect(*root, "explanationPanel", KPanelPosition, KPanelSize).GetNode();
    views::AddImage(panel, art, "panel/default").raycastTarget = false;
    auto& rows = views::AddStretched(panel, "boosterOverlays").GetNode();
    // The size is fixed at four and must match `KBoosterTypes`, because the loop below writes one
    // entry per type.
    std::array<BoosterOverlayView, 4> overlays{};
    for (size_t i = 0; i < KBoosterTypes.size(); ++i) {
        const BoosterType type = KBoosterTypes[i];
        auto& row = views::AddStretched(rows, BoosterTypeName(type)).GetNode();
        // These pointers do not own anything. They stay valid because the rows and labels live
        // under the same root as the component.
        overlays[i] = {type, &row, &AddBoosterLabel(row, "title", 52, {0, 115}, {660, 64}),
                       &AddBoosterLabel(row, "description", 32, {0, 20}, {680, 130})};
    }
    // A child of the panel rather than of a row, so switching rows does not affect it.
    auto& use = views::AddButton(panel, art, "useButton", "button/green", "Use", {0, -105}, {320, 95});
    root->AddComponent<BoosterUseOverlayView>(Parts{*root->GetComponent<engine::scene::Canvas>(), overlays, use});
    return root;
}

void BoosterUseOverlayView::SetExplanation(BoosterType type, std::string title, std::string description) {
    for (const auto& row : _parts.boosterOverlays) {
        if (row.type != type) continue;
        // Moving inside the loop is fine because each type has exactly one row, so the strings are
        // used once.
        row.title->SetText(std::move(title));
        row.description->SetText(std::move(description));
    }
}

void BoosterUseOverlayView::SetBoosterType(BoosterType boosterType) {
    // Visits every row, which turns the previous one off in the same pass.
    for (const auto& row : _parts.boosterOverlays) row.overlay->SetActive(row.type == boosterType);
    _parts.useButton.GetNode().SetActive(ShouldShowUseButton(boosterType));
}

}  // namespace boosters
