/*
 * Builds the one-button box: the shared layout supplies the root, panel, title and message, and
 * Create adds a button with the fixed caption OK. The view component sits on the root and holds
 * weak references, so it does not itself keep its labels or button alive.
 */
#include "game/frame/message/generic_message_view.hpp"

#include "game/frame/message/message_box_layout.hpp"
#include "game/frame/views/view_builder.hpp"
#include "game/frame/views/view_parts.hpp"

namespace message {

std::shared_ptr<engine::scene::Node> GenericMessageView::Create(engine::assets::ArtKit& art) {
    auto parts = CreateMessageBox(art, "GenericMessageView");
    auto& view = parts.root->AddComponent<GenericMessageView>();
    view._titleText = views::WeakOf(*parts.title);
    view._messageText = views::WeakOf(*parts.message);
    view._button = views::WeakOf(
        views::AddButton(*parts.panel, art, "button", "button/green", "OK", {0, -230}, {400, 140}));
    return parts.root;
}

void GenericMessageView::SetTitle(std::string title) { SetLabel(_titleText, std::move(title)); }

void GenericMessageView::SetMessage(std::string message) { SetLabel(_messageText, std::move(message)); }

}  // namespace message
