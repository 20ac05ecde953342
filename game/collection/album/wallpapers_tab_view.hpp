#pragma once
// The Wallpapers tab: "chestGroup" with the chest and "chestBuyButton" (its label
// "chestButtonLabel": "FREE" or the price), the coins counter "hudCoins", the
// duplicates bar, and a vertical scroll whose "content" holds the welcome
// wallpaper's container and then one container per chapter. The tutorial's overlay
// lies over all of the album.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/art_kit.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/vertical_layout_group.hpp"
#include "game/collection/album/exchange_duplicates_view.hpp"
#include "game/collection/album/wallpaper_tutorial_overlay_view.hpp"
#include "game/gameplay/hud_coins/hud_coins_view.hpp"

namespace album {

class WallpapersTabView final : public engine::scene::Component {
public:
    struct Parts {
        engine::scene::RectTransform& chestGroupTransform;
        engine::ui::Button& chestBuyButton;
        engine::ui::Text& chestButtonLabel;
        hud_coins::HudCoinsView& hudCoins;
        ExchangeDuplicatesView& exchangeDuplicatesView;
        engine::ui::ScrollRect& scrollRect;
        engine::scene::Node& wallpaperChapterParent;
        engine::ui::VerticalLayoutGroup& wallpaperChapterLayout;
        WallpaperTutorialOverlayView& tutorialOverlayView;
    };

    // "wallpapersTabView" filling `tabParent`, its scroll kept between `top` and
    // `bottom` (y); the overlay goes under `overlayParent`, above everything else.
    static WallpapersTabView& Create(engine::scene::Node& tabParent, engine::scene::Node& overlayParent,
                                     engine::assets::ArtKit& art, engine::tween::TweenManager& tweens, float bottom);

    explicit WallpapersTabView(Parts parts) : _parts(parts) {}

    const Parts& GetParts() const { return _parts; }
    engine::scene::RectTransform& ChestGroupTransform() const { return _parts.chestGroupTransform; }
    engine::ui::Button& ChestBuyButton() const { return _parts.chestBuyButton; }
    hud_coins::HudCoinsView& HudCoins() const { return _parts.hudCoins; }
    ExchangeDuplicatesView& ExchangeDuplicates() const { return _parts.exchangeDuplicatesView; }
    engine::ui::ScrollRect& ScrollRect() const { return _parts.scrollRect; }
    // The welcome wallpaper's container goes first, then the chapters' in order.
    void AddWelcomeContainer(std::shared_ptr<engine::scene::Node> container);
    void AddChapterContainer(std::shared_ptr<engine::scene::Node> container);
    // The chapters' containers, chapter 1 first.
    const std::vector<engine::scene::RectTransform*>& ChapterContainers() const { return _chapterContainers; }
    void LayOutContainers() { _parts.wallpaperChapterLayout.Rebuild(); }
    WallpaperTutorialOverlayView& TutorialOverlay() const { return _parts.tutorialOverlayView; }
    void SetVisible(bool visible) { GetNode().SetActive(visible); }
    void SetChestButtonText(std::string text) { _parts.chestButtonLabel.SetText(std::move(text)); }

private:
    Parts _parts;
    std::vector<engine::scene::RectTransform*> _chapterContainers;
};

}  // namespace album
