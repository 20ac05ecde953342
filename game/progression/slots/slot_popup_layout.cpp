/*
 * Builds the widget tree that the slot popups start from, with its picture, title and two buttons
 * in place. The returned parts hold the root as a shared pointer and the rest as raw pointers into
 * that tree, so they are usable while the root lives. The title goes through the same label helper
 * that is offered to callers.
 */
#include "game/progression/slots/slot_popup_layout.hpp"

#include "game/frame/popups/popup_frame.hpp"
#include "game/frame/views/view_builder.hpp"

namespace slots {

namespace {

constexpr engine::gfx::Vec2 KPanelSize{900, 900};

}  // namespace

SlotPopupParts CreateSlotPopup(engine::assets::ArtKit& art, std::string rootName, std::string title,
                               std::string watchAdLabel) {
    SlotPopupParts parts;
    parts.root = views::CreateCanvasRoot(std::move(rootName), KSlotPopupSortingOrder);
    auto& content = popups::AddPopupFrame(*parts.root, art, KPanelSize).GetNode();
    views::AddImage(content, art, "panel/default");
    parts.content = &content;
    AddPopupLabel(content, "titleText", std::move(title), 64, 330);
    auto& icon = views::AddRect(content, "spinIcon", {0, 110}, {220, 220});
    views::AddImage(icon.GetNode(), art, "icon/spin").raycastTarget = false;
    // Positions count from the panel's centre: 390 plus half of 110 is 445, just inside the
    // half-width of 450.
    parts.closeButton =
        &views::AddButton(content, art, "closeButton", "button/grey", "", {390, 390}, {110, 110});
    auto& cross = views::AddRect(parts.closeButton->GetNode(), "icon", {}, {80, 80});
    views::AddImage(cross.GetNode(), art, "icon/close").raycastTarget = false;
    parts.watchAdButton =
        &views::AddButton(content, art, "watchAdButton", "button/orange", std::move(watchAdLabel), {0, -330}, {560, 150});
    return parts;
}

engine::ui::Text& AddPopupLabel(engine::scene::Node& content, std::string name, std::string text, float fontSize,
                                float y) {
    // The box grows with the font, so a size of 64 gets a height of 102.4.
    auto& label = views::AddText(content, std::move(name), std::move(text), fontSize, {0, y}, {820, fontSize * 1.6f});
    label.alignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};
    label.color = engine::gfx::Color::Black();
    return label;
}

}  // namespace slots
