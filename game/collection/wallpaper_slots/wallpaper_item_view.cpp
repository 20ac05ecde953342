/*
 * Builds a slot's node tree in code and hands references to its parts to the view component added
 * on the slot's own node. The pictures and texts that change per wallpaper start blank and are
 * filled later through the view's setters. Pictures and labels ignore raycasts, so the install
 * button gets the clicks made over them.
 */
#include "game/collection/wallpaper_slots/wallpaper_item_view.hpp"

#include "game/frame/views/view_builder.hpp"

namespace wallpaper_slots {

namespace {

constexpr engine::gfx::Color KInk{0.16f, 0.12f, 0.22f, 1};

engine::ui::Text& Label(engine::scene::Node& parent, std::string name, std::string text, float size,
                        engine::gfx::Vec2 position, engine::gfx::Vec2 box, engine::gfx::Color color = KInk) {
    auto& label = views::AddCentredText(parent, std::move(name), std::move(text), size, position, box, color);
    label.raycastTarget = false;
    return label;
}

}  // namespace

WallpaperItemView& WallpaperItemView::Create(engine::scene::Node& parent, engine::assets::ArtKit& art,
                                             std::string name) {
    auto& slot = views::AddRect(parent, std::move(name), {0, 0}, {KWidth, KHeight}).GetNode();
    auto& frame = views::AddImage(slot, art, "panel/default");
    frame.raycastTarget = false;
    // The preview's picture comes later through SetPreviewSprite; preserveAspect keeps its
    // proportions inside the 260 by 380 box instead of stretching it.
    auto& preview =
        views::AddImage(views::AddRect(slot, "previewImage", {0, 60}, {KPreviewWidth, 380}).GetNode(), art, "");
    preview.raycastTarget = false;
    preview.preserveAspect = true;
    auto& lock = views::AddRect(slot, "lockImage", {0, 90}, {110, 110}).GetNode();
    views::AddImage(lock, art, "icon/lock").raycastTarget = false;
    auto& live = views::AddRect(slot, "liveLabel", {-80, 220}, {110, 50}).GetNode();
    views::AddImage(live, art, "button/orange").raycastTarget = false;
    Label(live, "text", "LIVE", 30, {0, 0}, {110, 50}, engine::gfx::Color::White());
    auto& unlock = Label(slot, "unlockText", "", 30, {0, -10}, {260, 80}, engine::gfx::Color::White());
    auto& nameGroup = views::AddRect(slot, "nameGameObject", {0, -165}, {280, 60}).GetNode();
    auto& nameText = Label(nameGroup, "nameText", "", 32, {0, 0}, {280, 60});
    // This box, 110 high around y -200, overlaps both the name group at -165 and the button at
    // -235, so showing them together draws one over another.
    auto& buttonText = Label(slot, "buttonText", "", 28, {0, -200}, {280, 110});
    auto& button = views::AddButton(slot, art, "button", "button/green", "Install", {0, -235}, {240, 90});
    // The braces fill Parts by position, so this order must match its declaration.
    return slot.AddComponent<WallpaperItemView>(
        Parts{button, nameGroup, nameText, buttonText, unlock, frame, preview, lock, live});
}

}  // namespace wallpaper_slots
