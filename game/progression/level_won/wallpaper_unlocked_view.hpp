/*
 * Lets the win flow fill and move the wallpaper sub-panel, which announces one wallpaper or two.
 * The controller sets the level's wallpaper first, then decides through SetLiveWallpaperVisible
 * whether the chapter's live one appears, and fills the live fields only in that case. Visible
 * later tells the flow whether this panel has to slide out before the next one.
 */
#pragma once
// The wallpaper sub-panel: the title "wallpaperGroupTitle", the level's wallpaper
// ("simpleWallpaperImage", "simpleWallpaperName") and, in "liveWallpaperContainer",
// the chapter's live wallpaper ("liveWallpaperImage", "liveWallpaperName") with its
// "liveLabelGameObject"; the "nextButton" and the "wallpaperAlbumButton".
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/gfx/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace level_won {

class WallpaperUnlockedView final : public engine::scene::Component {
public:
    static constexpr const char* KOneTitle = "Wallpaper unlocked!";
    static constexpr const char* KBothTitle = "Wallpapers unlocked!";

    // Bound once at construction and not owned, so the widgets have to live as long as the view.
    struct Parts {
        engine::scene::RectTransform& transform;
        engine::ui::Text& wallpaperGroupTitle;
        engine::ui::Text& simpleWallpaperName;
        engine::ui::Text& liveWallpaperName;
        engine::ui::Image& simpleWallpaperImage;
        engine::ui::Image& liveWallpaperImage;
        engine::scene::Node& liveWallpaperContainer;
        engine::scene::Node& liveLabelGameObject;
        engine::ui::Button& nextButton;
        engine::ui::Button& wallpaperAlbumButton;
    };

    static WallpaperUnlockedView& Create(engine::scene::Node& parent, engine::assets::ArtKit& art);

    explicit WallpaperUnlockedView(Parts parts) : _parts(parts) {}

    // Asks about the whole hierarchy, so it is also false while a parent is hidden, even if this
    // node itself is active.
    bool Visible() const { return GetNode().ActiveInHierarchy(); }
    void SetVisible(bool visible) { GetNode().SetActive(visible); }
    engine::scene::RectTransform& Transform() const { return _parts.transform; }
    engine::ui::Button& NextButton() const { return _parts.nextButton; }
    engine::ui::Button& WallpaperAlbumButton() const { return _parts.wallpaperAlbumButton; }
    void SetSimpleWallpaperSprite(const engine::gfx::Sprite& sprite) { _parts.simpleWallpaperImage.sprite = sprite; }
    void SetLiveWallpaperSprite(const engine::gfx::Sprite& sprite) { _parts.liveWallpaperImage.sprite = sprite; }
    void SetSimpleWallpaperName(std::string name) { _parts.simpleWallpaperName.SetText(std::move(name)); }
    void SetLiveWallpaperName(std::string name) { _parts.liveWallpaperName.SetText(std::move(name)); }
    // Shows the live wallpaper and titles the panel for one wallpaper or two.
    void SetLiveWallpaperVisible(bool visible) {
        // Hiding the container is enough when there is no live wallpaper: the name and sprite of
        // an earlier win may stay in the widgets unseen.
        _parts.liveWallpaperContainer.SetActive(visible);
        _parts.wallpaperGroupTitle.SetText(visible ? KBothTitle : KOneTitle);
    }
    // Independent of the container's switch, so the label can stay hidden while the live wallpaper
    // shows.
    void SetLiveLabelVisible(bool visible) { _parts.liveLabelGameObject.SetActive(visible); }
    // The const covers the struct only; its reference members still give changeable widgets.
    const Parts& GetParts() const { return _parts; }

private:
    Parts _parts;
};

}  // namespace level_won
