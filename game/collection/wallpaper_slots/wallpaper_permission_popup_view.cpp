/*
 * Assembles the permission popup's canvas: a framed panel with a title, a message and two buttons
 * side by side. The finished root is returned to the caller, with the view component attached and
 * connected to both buttons.
 */
#include "game/collection/wallpaper_slots/wallpaper_permission_popup_view.hpp"

#include "game/frame/popups/popup_frame.hpp"
#include "game/frame/views/view_builder.hpp"
#include "game/frame/views/view_parts.hpp"

namespace wallpaper_slots {

std::shared_ptr<engine::scene::Node> WallpaperPermissionPopupView::Create(engine::assets::ArtKit& art) {
    auto root = views::CreateCanvasRoot("WallpaperPermissionPopupView", KSortingOrder);
    auto& content = popups::AddPopupFrame(*root, art, {900, 800}).GetNode();
    views::AddImage(content, art, "panel/default");
    auto label = [&content](const char* name, const char* text, float size, float y) {
        // The box height follows the font size, 3.2 times it: the title at 64 gets 204.8 units,
        // the message at 44 gets 140.8, which leaves room for wrapped lines.
        auto& line = views::AddText(content, name, text, size, {0, y}, {800, size * 3.2f});
        line.alignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};
        line.color = engine::gfx::Color::Black();
    };
    label("titleText", "Photos", 64, 290);
    label("messageText", "Fernwick may not save to your photos. Allow it in Settings to keep your wallpapers there.",
          44, 60);
    auto& cancel = views::AddButton(content, art, "cancelButton", "button/grey", "Cancel", {-200, -280}, {340, 140});
    auto& settings =
        views::AddButton(content, art, "settingsButton", "button/green", "Settings", {200, -280}, {340, 140});
    auto& view = root->AddComponent<WallpaperPermissionPopupView>();
    // The node tree owns the button and the view keeps a weak reference, so SettingsButton may be
    // called only while the tree is alive.
    view._settingsButton = views::WeakOf(settings);
    view.SetCloseButton(cancel);
    view.FindParts();
    return root;
}

}  // namespace wallpaper_slots
