/*
 * Assembles the map screen and fills its scroll with chapter cards. Create lays down the backdrop,
 * the scroll with one card, the surrounding buttons and last the tutorial overlay, so later nodes
 * draw over earlier ones. PopulateChapters then adds the remaining cards to the same content node
 * and has the layout place them. The view's list of chapters runs opposite to the cards' order in
 * the content.
 */
#include "game/progression/map/map_view.hpp"

#include "game/frame/views/view_builder.hpp"
#include "game/gameplay/hud/quest_button_view.hpp"

namespace chapter_map {

using engine::scene::RectTransform;

std::shared_ptr<engine::scene::Node> MapView::Create(engine::assets::ArtKit& art, engine::tween::TweenManager& tweens) {
    auto root = views::CreateCanvasRoot("MapView", KSortingOrder);
    auto& canvas = *root->GetComponent<engine::scene::Canvas>();

    auto& background = views::AddStretched(*root, "background");
    views::AddImage(background.GetNode(), art, "background/map").raycastTarget = false;

    // The viewport's origin is its bottom edge: a card scrolled to an offset of its
    // own height sits on the bottom of the screen.
    auto& viewport = views::AddStretched(*root, "scrollRect");
    viewport.pivot = {0.5f, 0};
    // A transparent image over the whole viewport gives drags something to hit between and beside
    // the cards.
    views::AddImage(viewport.GetNode(), art, "dimmer/black", engine::gfx::Color{0, 0, 0, 0});
    auto& scroll = viewport.GetNode().AddComponent<engine::ui::ScrollRect>(&tweens);

    auto& content = viewport.GetNode().CreateChild("content")->AddComponent<RectTransform>();
    // Anchored along the viewport's top edge with the pivot at its own top, the content matches
    // the viewport's width and grows downwards as cards are added.
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    content.pivot = {0.5f, 1};
    content.sizeDelta = {0, 0};
    auto& layout = content.GetNode().AddComponent<engine::ui::VerticalLayoutGroup>();
    // The height starts at zero in sizeDelta and is taken from the children, which gives the
    // scroll its range.
    layout.fitToContent = true;
    layout.childAlignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Top};
    scroll.SetContent(content);

    // Must be the first child: KCardSiblingIndex counts on the cap holding index 0.
    views::AddRect(content.GetNode(), "mapTop", {}, {MapChapterView::KWidth, KCapHeight});
    auto card = MapChapterView::Create(art);
    content.GetNode().AddChild(card);
    layout.Rebuild();

    auto& coins = hud_coins::HudCoinsView::Create(*root, "hudCoinsView", {0, 860}, art, tweens);
    auto& upgrades =
        views::AddButton(*root, art, "upgradesButton", "button/orange", "Upgrades", {-340, -840}, {340, 150});
    // Hidden until SetUpgradeButtonVisible reports the feature as unlocked; the shop button below
    // starts the same way.
    upgrades.GetNode().SetActive(false);
    auto& settings = views::AddIconButton(*root, art, "settingsButton", "icon/settings", {430, 860}, {150, 150});
    auto& quests = hud::QuestButtonView::Create(*root, art, "questButton", {400, -840});
    auto& shop = views::AddIconButton(*root, art, "shopButton", "icon/shop", {-430, 860}, {150, 150});
    shop.GetNode().SetActive(false);
    auto& album = hud::AlbumButtonView::Create(*root, art, "albumButton", {150, -840});
    // Drawn over the map; the album button rises above it while it shows.
    auto& overlay = views::AddStretched(*root, "wallpapersTutorialOverlay").GetNode();
    views::AddImage(overlay, art, "dimmer/black", engine::gfx::Color{0, 0, 0, 0.7f});
    auto& hint = views::AddText(overlay, "text", "Your wallpapers wait in the album!", 64, {0, -560}, {900, 200});
    hint.alignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};
    hint.color = engine::gfx::Color::White();
    overlay.SetActive(false);

    // The card made above is passed as firstChapter, and the constructor puts it in the chapter
    // list as chapter 1.
    root->AddComponent<MapView>(Parts{canvas, content, layout, scroll, upgrades, settings, shop, quests, album, overlay,
                                      coins, *card->GetComponent<MapChapterView>()},
                                art);
    return root;
}

void MapView::PopulateChapters(int numberOfChapters) {
    auto& content = _parts.contentParent.GetNode();
    // The list already holds the first card, so asking for 3 adds two, and asking for 1 or fewer
    // adds none. Cards are not removed, and a repeated call with the same number adds nothing.
    while (static_cast<int>(_chapters.size()) < numberOfChapters) {
        auto card = MapChapterView::Create(_art);
        content.AddChild(card);
        // Moves the new card from the end to just below the cap. With three chapters the content
        // reads cap, 3, 2, 1 from the top, while the list reads 1, 2, 3.
        card->SetSiblingIndex(KCardSiblingIndex);
        _chapters.push_back(card->GetComponent<MapChapterView>());
    }
    // One rebuild after the loop places all the cards together.
    _parts.contentLayout.Rebuild();
}

}  // namespace chapter_map
