/*
 * Builds the busy overlay, a dimmed full-screen canvas with one labelled panel per indicator type,
 * and switches between the panels. Create records each panel in the mapping that SetType later
 * walks. Visibility is the root node's own active flag, so hiding the overlay leaves the chosen
 * look as it was.
 */
#include "game/frame/busy/activity_indicator_view.hpp"

#include "game/frame/views/view_builder.hpp"

namespace busy {

namespace {

// Above every popup: nothing may be tapped while the game waits.
constexpr int KSortingOrder = 900;

}  // namespace

std::shared_ptr<engine::scene::Node> ActivityIndicatorView::Create(engine::assets::ArtKit& art) {
    auto root = views::CreateCanvasRoot("ActivityIndicatorView", KSortingOrder);
    auto& dimmer = views::AddStretched(*root, "dimmer");
    views::AddImage(dimmer.GetNode(), art, "dimmer/black", {0, 0, 0, 0.6f});
    auto& view = root->AddComponent<ActivityIndicatorView>();
    const std::pair<ActivityIndicatorType, const char*> looks[] = {{ActivityIndicatorType::Loading, "Loading..."},
                                                                   {ActivityIndicatorType::Installing, "Installing..."}};
    for (const auto& [type, label] : looks) {
        auto& look = views::AddRect(*root, type == ActivityIndicatorType::Loading ? "loading" : "installing", {},
                                     {600, 300});
        views::AddImage(look.GetNode(), art, "panel/default");
        auto& text = views::AddText(look.GetNode(), "label", label, 56, {}, {560, 200});
        text.alignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};
        text.color = engine::gfx::Color::Black();
        // Held weakly, since the panels belong to the node tree and the view must not keep them
        // alive.
        view._mapping.push_back({type, look.GetNode().weak_from_this()});
    }
    return root;
}

void ActivityIndicatorView::SetType(ActivityIndicatorType type) {
    // Visits every entry so the previous look is switched off as the new one comes on; a look
    // whose node is gone is skipped.
    for (const auto& entry : _mapping) {
        if (auto look = entry.gameObject.lock()) look->SetActive(entry.type == type);
    }
}

void ActivityIndicatorView::SetVisible(bool visible) { GetNode().SetActive(visible); }

bool ActivityIndicatorView::Visible() const { return GetNode().ActiveSelf(); }

}  // namespace busy
