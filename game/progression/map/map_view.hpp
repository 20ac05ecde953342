#pragma once
#include <memory>
#include <vector>

#include "engine/assets/art_kit.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/vertical_layout_group.hpp"
#include "game/gameplay/hud/album_button_view.hpp"
#include "game/gameplay/hud/quest_button_view.hpp"
#include "game/gameplay/hud_coins/hud_coins_view.hpp"
#include "game/progression/map/map_chapter_view.hpp"

namespace chapter_map {

// The map: a vertical scroll of chapter cards over the map's backdrop, with the
// buttons around it. The content starts with a cap and the first card, the
// template of the others; each further card goes in right below the cap, so the
// chapters climb from chapter 1 at the bottom.
class MapView final : public engine::scene::Component {
public:
    static constexpr int KSortingOrder = 0;
    // The cards' place in the content: after the cap.
    static constexpr int KCardSiblingIndex = 1;
    // Room above the top card, so that it can be scrolled to the same place as any other.
    static constexpr float KCapHeight = 540;

    struct Parts {
        engine::scene::Canvas& canvas;
        engine::scene::RectTransform& contentParent;
        engine::ui::VerticalLayoutGroup& contentLayout;
        engine::ui::ScrollRect& scrollRect;
        engine::ui::Button& upgradesButton;
        engine::ui::Button& settingsButton;
        engine::ui::Button& shopButton;
        hud::QuestButtonView& questButton;
        hud::AlbumButtonView& albumButton;
        engine::scene::Node& wallpapersTutorialOverlay;
        hud_coins::HudCoinsView& hudCoinsView;
        MapChapterView& firstChapter;
    };

    // The canvas root "MapView" with "background", "scrollRect" (its "content"
    // holds "mapTop" and the first "MapChapterView"), the coins counter
    // "hudCoinsView", "settingsButton", "questButton", "albumButton", "upgradesButton",
    // "shopButton" and, over them, "wallpapersTutorialOverlay".
    // `tweens` runs the scroll's animations.
    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art,
                                                       engine::tween::TweenManager& tweens);

    MapView(Parts parts, engine::assets::ArtKit& art) : _parts(parts), _art(art), _chapters{&parts.firstChapter} {}

    engine::scene::Canvas& Canvas() const { return _parts.canvas; }
    engine::ui::ScrollRect& ScrollRect() const { return _parts.scrollRect; }
    engine::ui::Button& UpgradesButton() const { return _parts.upgradesButton; }
    engine::ui::Button& SettingsButton() const { return _parts.settingsButton; }
    engine::ui::Button& ShopButton() const { return _parts.shopButton; }
    hud::QuestButtonView& QuestButton() const { return _parts.questButton; }
    hud::AlbumButtonView& AlbumButton() const { return _parts.albumButton; }
    hud_coins::HudCoinsView& HudCoinsView() const { return _parts.hudCoinsView; }
    // In chapter order, chapter 1 first.
    const std::vector<MapChapterView*>& Chapters() const { return _chapters; }

    void SetUpgradeButtonVisible(bool visible) { _parts.upgradesButton.GetNode().SetActive(visible); }
    void SetShopButtonVisible(bool visible) { _parts.shopButton.GetNode().SetActive(visible); }
    void SetWallpapersTutorialOverlayVisible(bool visible) { _parts.wallpapersTutorialOverlay.SetActive(visible); }
    // Adds cards made like the first until there is one per chapter, then lays the content out.
    void PopulateChapters(int numberOfChapters);

private:
    Parts _parts;
    engine::assets::ArtKit& _art;
    std::vector<MapChapterView*> _chapters;
};

}  // namespace chapter_map
