/*
 * Builds the out-of-spins popup from the shared slot popup layout and adds the label for the
 * amount on offer.
 */
#include "game/progression/slots/watch_video_for_spins_popup_view.hpp"

#include "game/frame/views/view_parts.hpp"
#include "game/progression/slots/slot_popup_layout.hpp"

namespace slots {

std::shared_ptr<engine::scene::Node> WatchVideoForSpinsPopupView::Create(engine::assets::ArtKit& art) {
    auto parts = CreateSlotPopup(art, "WatchVideoForSpinsPopupView", "Out of spins", "Watch a video");
    auto& spins = AddPopupLabel(*parts.content, "spinsText", "", 72, -120);
    auto& view = parts.root->AddComponent<WatchVideoForSpinsPopupView>();
    view._spinsText = views::WeakOf(spins);
    // WatchAdButton() dereferences this without a check, so it must be bound before the view is
    // used.
    view._watchAdButton = views::WeakOf(*parts.watchAdButton);
    view.SetCloseButton(*parts.closeButton);
    view.FindParts();
    return parts.root;
}

void WatchVideoForSpinsPopupView::SetSpinsText(std::string text) {
    // The text is dropped if the label no longer exists.
    if (auto label = _spinsText.lock()) label->SetText(std::move(text));
}

}  // namespace slots
