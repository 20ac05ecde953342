#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/art_kit.hpp"
#include "engine/gfx/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/progression/map/map_level_view.hpp"

namespace chapter_map {

// One chapter card of the map: the chapter's picture, and on it either the open
// face (the chapter's name and its level markers, in level order) or the closed
// face (a framed glimpse of the picture, the title and the level range).
class MapChapterView final : public engine::scene::Component {
public:
    static constexpr const char* KName = "MapChapterView";
    // The dimming of the card's picture, a float of its material.
    static constexpr std::string_view KEffectAmount = "_EffectAmount";
    static constexpr float KLockedEffectAmount = 0.9f;
    // How much darker the picture is drawn at an effect amount of 1.
    static constexpr float KDimmingAtFullEffect = 0.6f;
    static constexpr float KWidth = 1080;
    static constexpr float KHeight = 1380;
    static constexpr int KLevelCount = 7;

    struct Parts {
        engine::scene::RectTransform& rectTransform;
        engine::scene::Node& groupUnlocked;
        engine::scene::Node& groupLocked;
        engine::ui::Image& backgroundImage;
        engine::ui::Text& chapterNameText;
        engine::ui::Image& maskedBackground;
        engine::ui::Text& lockedTitle;
        engine::ui::Text& ribbonText;
        std::vector<MapLevelView*> levels;
    };

    // A card "MapChapterView" with "backgroundImage", "groupUnlocked" (with
    // "chapterNameText" and "levels", the seven markers) and "groupLocked" (with
    // "maskedBackground", "lockedTitle" and "ribbon" holding "ribbonText"). Its
    // picture has a material of its own, so each card is dimmed alone.
    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art);

    explicit MapChapterView(Parts parts) : _parts(std::move(parts)) {}

    engine::scene::RectTransform& RectTransform() const { return _parts.rectTransform; }
    const std::vector<MapLevelView*>& Levels() const { return _parts.levels; }
    const Parts& GetParts() const { return _parts; }

    // Locked: the picture dimmed and the closed face shown; open: the picture clear
    // and the open face shown.
    void SetLocked(bool locked);
    void SetChapterName(std::string name) { _parts.chapterNameText.SetText(std::move(name)); }
    // Both pictures show the middle of the sprite, cut to their boxes.
    void SetBackgroundSprite(const engine::gfx::Sprite& sprite);
    void SetMaskedBackgroundSprite(const engine::gfx::Sprite& sprite);
    void SetLockedTitle(std::string title) { _parts.lockedTitle.SetText(std::move(title)); }
    void SetRibbonText(std::string text) { _parts.ribbonText.SetText(std::move(text)); }

private:
    Parts _parts;
};

}  // namespace chapter_map
