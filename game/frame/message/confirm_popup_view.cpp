/*
 * Builds the confirm box on the shared message box layout and adds two buttons to its panel.
 * Create returns the root node, and the view component on it keeps weak references to the labels
 * and buttons. The setters go through SetLabel, so they do nothing once a label is gone.
 */
#include "game/frame/message/confirm_popup_view.hpp"

#include "game/frame/message/message_box_layout.hpp"
#include "game/frame/views/view_builder.hpp"
#include "game/frame/views/view_parts.hpp"

namespace message {

namespace {

// The button must have a child named "label", because the result of Find is used at once. The
// child is renamed, so later searches have to use the new name.
std::weak_ptr<engine::ui::Text> LabelOf(engine::ui::Button& button, const char* name) {
    auto* label = button.GetNode().Find("label");
    label->SetName(name);
    return views::WeakOf(label->GetComponent<engine::ui::Text>());
}

}  // namespace

std::shared_ptr<engine::scene::Node> ConfirmPopupView::Create(engine::assets::ArtKit& art) {
    auto parts = CreateMessageBox(art, "ConfirmPopupView");
    auto& view = parts.root->AddComponent<ConfirmPopupView>();
    view._titleText = views::WeakOf(*parts.title);
    view._messageText = views::WeakOf(*parts.message);
    // Both captions start empty, as each request brings its own. The offsets 200 and -200 put the
    // 360 wide buttons 400 apart, which leaves a gap of 40.
    auto& confirm = views::AddButton(*parts.panel, art, "confirmButton", "button/green", "", {200, -230}, {360, 140});
    auto& cancel = views::AddButton(*parts.panel, art, "cancelButton", "button/grey", "", {-200, -230}, {360, 140});
    view._confirmButton = views::WeakOf(confirm);
    view._cancelButton = views::WeakOf(cancel);
    view._confirmText = LabelOf(confirm, "confirmText");
    view._cancelText = LabelOf(cancel, "cancelText");
    return parts.root;
}

void ConfirmPopupView::SetTitle(std::string title) { SetLabel(_titleText, std::move(title)); }

void ConfirmPopupView::SetMessage(std::string message) { SetLabel(_messageText, std::move(message)); }

void ConfirmPopupView::SetConfirmText(std::string text) { SetLabel(_confirmText, std::move(text)); }

void ConfirmPopupView::SetCancelText(std::string text) { SetLabel(_cancelText, std::move(text)); }

}  // namespace message
