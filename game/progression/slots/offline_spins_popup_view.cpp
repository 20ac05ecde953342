/*
 * Builds the offline spins popup on the shared slot popup layout and lets its controller change
 * the spin text.
 */
#include "game/progression/slots/offline_spins_popup_view.hpp"

#include "game/frame/views/view_builder.hpp"
#include "game/frame/views/view_parts.hpp"
#include "game/progression/slots/slot_popup_layout.hpp"

namespace slots {

std::shared_ptr<engine::scene::Node> OfflineSpinsPopupView::Create(engine::assets::ArtKit& art) {
    auto parts = CreateSlotPopup(art, "OfflineSpinsPopupView", "While you were away", "x2 for a video");
    // Starts empty; the controller sets the count before it opens the popup.
    auto& spins = AddPopupLabel(*parts.content, "spinsText", "", 72, -40);
    auto& take = views::AddButton(*parts.content, art, "closeWithSpinsButton", "button/green", "Take", {0, -190},
                                   {480, 130});
    auto& view = parts.root->AddComponent<OfflineSpinsPopupView>();
    // Weak handles, so the view does not keep its own label and buttons alive.
    view._spinsText = views::WeakOf(spins);
    view._closeWithSpinsButton = views::WeakOf(take);
    view._watchAdButton = views::WeakOf(*parts.watchAdButton);
    view.SetCloseButton(*parts.closeButton);
    view.FindParts();
    return parts.root;
}

void OfflineSpinsPopupView::SetSpinsText(std::string text) {
    if (auto label = _spinsText.lock()) label->SetText(std::move(text));
}

}  // namespace slots
