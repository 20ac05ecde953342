/*
 * Builds the node tree of the quests popup in code: the frame, the title, the close button and the
 * quest rows.
 */
#include "game/progression/quests/quests_popup_view.hpp"

#include "game/frame/popups/popup_frame.hpp"
#include "game/frame/views/view_builder.hpp"

namespace quests {

std::shared_ptr<engine::scene::Node> QuestsPopupView::Create(engine::assets::ArtKit& art) {
    auto root = views::CreateCanvasRoot("QuestsPopupView", KSortingOrder);
    auto& content = popups::AddPopupFrame(*root, art, {980, 1300}).GetNode();
    auto& view = root->AddComponent<QuestsPopupView>();
    auto& title = views::AddText(content, "titleText", "Quests", 80, {0, 560}, {800, 120});
    title.color = engine::gfx::Color::FromRgb(0x4A3B2A);
    title.alignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};
    view.SetCloseButton(views::AddButton(content, art, "closeButton", "icon/close", "", {440, 600}, {120, 120}));
    // Rows are 340 units apart going down, which puts slots 0, 1 and 2 at y = 300, -40 and -380.
    // The order of _questViews is the slot order the controller relies on.
    for (int slot = 0; slot < KRows; ++slot)
        view._questViews.push_back(&QuestElementView::Create(content, art, slot, {0, 300 - 340.0f * slot}));
    // Comes last, after the close button and the rows have been added.
    view.FindParts();
    return root;
}

}  // namespace quests
