/*
 * Builds the node tree that both plain boxes start from, and sets the text of their labels. The
 * result holds the root as a shared pointer and the other parts as raw pointers into its tree, so
 * a caller that needs them later takes weak references.
 */
#include "game/frame/message/message_box_layout.hpp"

#include "game/frame/views/view_builder.hpp"

namespace message {

namespace {

// Above the animated popups, below the busy indicator.
constexpr int KSortingOrder = 800;

}  // namespace

MessageBoxParts CreateMessageBox(engine::assets::ArtKit& art, std::string rootName) {
    MessageBoxParts parts;
    parts.root = views::CreateCanvasRoot(std::move(rootName), KSortingOrder);
    auto& dimmer = views::AddStretched(*parts.root, "dimmer");
    views::AddImage(dimmer.GetNode(), art, "dimmer/black", {0, 0, 0, 0.6f});
    auto& panel = views::AddRect(*parts.root, "panel", {}, {900, 700});
    views::AddImage(panel.GetNode(), art, "panel/default");
    parts.panel = &panel.GetNode();
    // Title and message are 820 wide on a panel of 900, which leaves 80 for the side margins
    // together.
    parts.title = &views::AddText(panel.GetNode(), "titleText", "", 64, {0, 240}, {820, 100});
    parts.message = &views::AddText(panel.GetNode(), "messageText", "", 44, {0, 40}, {820, 260});
    for (auto* text : {parts.title, parts.message}) {
        text->alignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};
        text->color = engine::gfx::Color::Black();
    }
    return parts;
}

// The locked pointer keeps the label alive until SetText has returned.
void SetLabel(const std::weak_ptr<engine::ui::Text>& label, std::string text) {
    if (auto live = label.lock()) live->SetText(std::move(text));
}

}  // namespace message
