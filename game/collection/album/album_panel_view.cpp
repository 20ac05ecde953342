/*
 * Builds the node tree of the album screen in one pass and hands references to its working parts
 * to the component that joins the root last. The order of creation layers the screen: the tabs
 * node comes first, the header over it, and the overlays node over both. Both tab views are built
 * by their own classes; this code only chooses their parents and the vertical space they get.
 */
#include "game/collection/album/album_panel_view.hpp"

#include "game/collection/album/album_view_parts.hpp"
#include "game/frame/views/view_builder.hpp"
#include "game/gameplay/hud/notification_dot.hpp"
#include "game/gameplay/hud/tutorial_lift.hpp"

namespace album {

namespace {

constexpr float KHeaderY = 790;
constexpr engine::gfx::Color KPaper = engine::gfx::Color::FromRgb(0xF6E7C8);
constexpr float KScrollBottom = -960;

}  // namespace

std::shared_ptr<engine::scene::Node> AlbumPanelView::Create(engine::assets::ArtKit& art,
                                                            engine::tween::TweenManager& tweens) {
    auto root = views::CreateCanvasRoot("AlbumPanelView", KSortingOrder);
    auto& background = views::AddStretched(*root, "background").GetNode();
    AddFill(background, KPaper);

    auto& tabs = views::AddStretched(*root, "tabs").GetNode();
    // The scroll's top is the header's lower edge: the header is 340 tall and centred at 790, so
    // it ends at 790 - 170 = 620. Change the header's height and the 170 must follow as its half.
    // With the bottom at -960 the collection scroll is 1580 tall.
    auto& collection = CollectionTabView::Create(tabs, art, tweens, KHeaderY - 170, KScrollBottom);

    // The header, above the tabs' scrolls.
    auto& header = views::AddRect(*root, "header", {0, KHeaderY}, {1080, 340}).GetNode();
    AddFill(header, engine::gfx::Color::FromRgb(0x8C5BD6));
    auto& back = views::AddButton(header, art, "backButton", "button/blue", "Back", {-390, 80}, {240, 110});
    AddLabel(header, "title", "Album", 80, {-40, 80}, {400, 110}, engine::gfx::Color::White());
    auto& collectionButton =
        views::AddButton(header, art, "collectionTabButton", "button/orange", "Collection", {-250, -80}, {440, 130});
    auto& wallpapersButton =
        views::AddButton(header, art, "wallpapersTabButton", "button/orange", "Wallpapers", {250, -80}, {440, 130});
    // A child of the Wallpapers button, so hiding that button hides the badge too, whatever the
    // badge's own state.
    auto& badge = hud::AddNotificationDot(wallpapersButton.GetNode(), art, "wallpaperTabNotification");
    badge.GetComponent<engine::scene::RectTransform>()->anchoredPosition = {200, 50};

    // Over everything: the tutorial's overlay and its arrow.
    auto& overlays = views::AddStretched(*root, "overlays").GetNode();
    // Needs two parents, which is why it is built after the overlays node and not beside the
    // Collection tab. What goes under "tabs" still lies below the header.
    auto& wallpapers = WallpapersTabView::Create(tabs, overlays, art, tweens, KScrollBottom);
    auto& arrow = hud::AddTutorialArrow(overlays, art, "tutorialArrow", {-50, 380});
    arrow.GetTransform().SetLocalRotation(90);  // pointing up at the chest button

    // Comes last because Parts holds plain references, which need every piece to exist already.
    // They don't keep the nodes alive, so they hold only while the tree does. The canvas is
    // dereferenced unchecked and relies on the root having one.
    root->AddComponent<AlbumPanelView>(Parts{*root->GetComponent<engine::scene::Canvas>(), wallpapers, collection, back,
                                             wallpapersButton, collectionButton, arrow, badge});
    return root;
}

}  // namespace album
