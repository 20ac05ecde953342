/*
 * Builds the Wallpapers tab and takes in the containers that fill its scroll. Create places
 * everything under the tab except the tutorial overlay, which gets its own parent, and gathers the
 * references in Parts. Both Add methods append to the same content node, so the order of calls is
 * the order of the children, but only chapter containers are also remembered for later lookup.
 */
#include "game/collection/album/wallpapers_tab_view.hpp"

#include "game/collection/album/album_view_parts.hpp"
#include "game/frame/views/view_builder.hpp"

namespace album {

namespace {

constexpr float KChestY = 530;
constexpr float KDuplicatesY = 360;
// Equals the lower edge of "topGroup": 440 - 360 / 2 = 260.
constexpr float KScrollTop = 260;

}  // namespace

WallpapersTabView& WallpapersTabView::Create(engine::scene::Node& tabParent, engine::scene::Node& overlayParent,
                                             engine::assets::ArtKit& art, engine::tween::TweenManager& tweens,
                                             float bottom) {
    auto& tab = views::AddStretched(tabParent, "wallpapersTabView").GetNode();
    // Centre and height come from the two edges: a bottom of -700 gives centre -220 and height
    // 960, which spans 260 down to -700. The bottom must lie below KScrollTop for the height to be
    // positive.
    auto scroll = AddVerticalScroll(tab, art, "scrollRect", {0, (KScrollTop + bottom) / 2}, {1080, KScrollTop - bottom},
                                    tweens);
    // Drawn after the scroll, so that scrolled containers pass beneath.
    auto& top = views::AddRect(tab, "topGroup", {0, 440}, {1080, 360}).GetNode();
    AddFill(top, engine::gfx::Color::FromRgb(0xF6E7C8));
    auto& chestGroup = views::AddRect(tab, "chestGroup", {-120, KChestY}, {640, 170});
    views::AddImage(views::AddRect(chestGroup.GetNode(), "chest", {-220, 0}, {170, 170}).GetNode(), art, "icon/chest")
        .raycastTarget = false;
    auto& buy = views::AddButton(chestGroup.GetNode(), art, "chestBuyButton", "button/green", "", {70, 0}, {380, 140});
    // Looked up by the name the button helper gives its text, so this has to come before the
    // renaming.
    auto& label = *buy.GetNode().Find("label")->GetComponent<engine::ui::Text>();
    label.GetNode().SetName("chestButtonLabel");
    auto& coins = hud_coins::HudCoinsView::Create(tab, "hudCoins", {330, KChestY}, art, tweens);
    auto& duplicates = ExchangeDuplicatesView::Create(tab, art, {0, KDuplicatesY});
    auto& overlay = WallpaperTutorialOverlayView::Create(overlayParent, art);
    return tab.AddComponent<WallpapersTabView>(Parts{chestGroup, buy, label, coins, duplicates, scroll.scrollRect,
                                                     scroll.content.GetNode(), scroll.layout, overlay});
}

void WallpapersTabView::AddWelcomeContainer(std::shared_ptr<engine::scene::Node> container) {
    _parts.wallpaperChapterParent.AddChild(std::move(container));
}

void WallpapersTabView::AddChapterContainer(std::shared_ptr<engine::scene::Node> container) {
    // The component is fetched before the move below empties `container`. The stored pointer does
    // not own it; it is usable only while the node lives.
    _chapterContainers.push_back(container->GetComponent<engine::scene::RectTransform>());
    _parts.wallpaperChapterParent.AddChild(std::move(container));
}

}  // namespace album
