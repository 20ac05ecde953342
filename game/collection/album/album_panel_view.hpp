#pragma once
// The album scene's screen (scene 5): the Collection and Wallpapers tabs under a
// header with "backButton", "collectionTabButton" and "wallpapersTabButton" (with its
// badge "wallpaperTabNotification"), and above all the wallpapers tutorial's overlay
// and the arrow "tutorialArrow" that points at the chest button.
#include <memory>

#include "engine/assets/art_kit.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/button.hpp"
#include "game/collection/album/collection_tab_view.hpp"
#include "game/collection/album/wallpapers_tab_view.hpp"

namespace album {

class AlbumPanelView final : public engine::scene::Component {
public:
    static constexpr int KSortingOrder = 0;

    struct Parts {
        engine::scene::Canvas& canvas;
        WallpapersTabView& wallpapersTabView;
        CollectionTabView& collectionTabView;
        engine::ui::Button& backButton;
        engine::ui::Button& wallpapersTabButton;
        engine::ui::Button& collectionTabButton;
        engine::scene::Node& tutorialArrow;
        engine::scene::Node& wallpaperTabNotification;
    };

    // The canvas root "AlbumPanelView".
    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art, engine::tween::TweenManager& tweens);

    explicit AlbumPanelView(Parts parts) : _parts(parts) {}

    const Parts& GetParts() const { return _parts; }
    engine::scene::Canvas& Canvas() const { return _parts.canvas; }
    WallpapersTabView& WallpapersTab() const { return _parts.wallpapersTabView; }
    CollectionTabView& CollectionTab() const { return _parts.collectionTabView; }
    engine::ui::Button& BackButton() const { return _parts.backButton; }
    engine::ui::Button& WallpapersTabButton() const { return _parts.wallpapersTabButton; }
    engine::ui::Button& CollectionTabButton() const { return _parts.collectionTabButton; }
    void SetTutorialArrowVisible(bool visible) { _parts.tutorialArrow.SetActive(visible); }
    void SetWallpapersTabButtonVisible(bool visible) { _parts.wallpapersTabButton.GetNode().SetActive(visible); }
    void SetCollectionTabButtonVisible(bool visible) { _parts.collectionTabButton.GetNode().SetActive(visible); }
    void SetWallpaperTabNotificationVisible(bool visible) { _parts.wallpaperTabNotification.SetActive(visible); }

private:
    Parts _parts;
};

}  // namespace album
