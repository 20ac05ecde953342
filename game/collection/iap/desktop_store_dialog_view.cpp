/*
 * Builds the desktop store's confirm dialog and fills in the product it asks about. Create lays
 * out fixed texts and buttons once and keeps weak references to the parts needed later; SetProduct
 * then changes only the title and price, so one dialog serves many purchases.
 */
#include "game/collection/iap/desktop_store_dialog_view.hpp"

#include "game/frame/views/view_builder.hpp"
#include "game/frame/views/view_parts.hpp"

namespace iap {

namespace {

// Above the busy indicator (900) that covers the game while a purchase runs.
constexpr int KSortingOrder = 920;
constexpr engine::gfx::Vec2 KPanelSize{860, 760};
// The buttons stand 270 apart and are 240 wide, which leaves gaps of 30. The row spans 780, as
// wide as a text line, inside the 860 panel.
constexpr engine::gfx::Vec2 KChoiceSize{240, 120};
const engine::gfx::Color KTextColor = engine::gfx::Color::FromRgb(0x4A3B2A);
constexpr engine::ui::Alignment KCentred{engine::ui::HorizontalAlignment::Center,
                                         engine::ui::VerticalAlignment::Middle};

// Adds one centred line at height y of the panel and returns it, so that the caller can keep a
// reference.
engine::ui::Text& AddLine(engine::scene::Node& parent, std::string name, std::string text, float size, float y) {
    auto& line = views::AddText(parent, std::move(name), std::move(text), size, {0, y}, {780, 130});
    line.alignment = KCentred;
    line.color = KTextColor;
    return line;
}

}  // namespace

std::shared_ptr<engine::scene::Node> DesktopStoreDialogView::Create(engine::assets::ArtKit& art) {
    auto root = views::CreateCanvasRoot("DesktopStoreDialogView", KSortingOrder);
    // The view is added before its parts exist; its weak references are empty until the lines
    // below fill them.
    auto& view = root->AddComponent<DesktopStoreDialogView>();
    auto& panel = views::AddRect(*root, "panel", {}, KPanelSize);
    views::AddImage(panel.GetNode(), art, "panel/default");
    auto& node = panel.GetNode();
    AddLine(node, "storeText", "Desktop store (no money is taken)", 40, 270);
    // Title and price start empty, so SetProduct should run before the dialog is shown.
    view._titleText = views::WeakOf(AddLine(node, "titleText", "", 64, 120));
    view._priceText = views::WeakOf(AddLine(node, "priceText", "", 80, -20));
    view._buyButton = views::WeakOf(views::AddButton(node, art, "buyButton", "button/green", "Buy", {-270, -230}, KChoiceSize));
    view._cancelButton =
        views::WeakOf(views::AddButton(node, art, "cancelButton", "button/grey", "Cancel", {0, -230}, KChoiceSize));
    view._failButton =
        views::WeakOf(views::AddButton(node, art, "failButton", "button/orange", "Fail", {270, -230}, KChoiceSize));
    return root;
}

// A text that no longer exists is skipped without an error.
void DesktopStoreDialogView::SetProduct(std::string title, std::string price) {
    if (auto text = _titleText.lock()) text->SetText(std::move(title));
    if (auto text = _priceText.lock()) text->SetText(std::move(price));
}

}  // namespace iap
