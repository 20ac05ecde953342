/*
 * Builds a chapter card's node tree and changes what it shows. Create makes the background first
 * and then the two faces, each a stretched group laid over it, and hands references to the pieces
 * to the view component in Parts. The setters work through those references, so they hold as long
 * as the card's nodes do. Create hides neither face and loads no chapter picture; a caller picks
 * the face with SetLocked and supplies the pictures, which are cropped to their boxes on the way
 * in.
 */
#include "game/progression/map/map_chapter_view.hpp"

#include <array>

#include "engine/scene/material.hpp"
#include "game/frame/views/view_builder.hpp"

namespace chapter_map {

using engine::gfx::Vec2;

namespace {

// The markers wind up the card from the bottom, level by level.
constexpr std::array<Vec2, MapChapterView::KLevelCount> KMarkerPlaces{
    {{0, -520}, {260, -400}, {300, -200}, {20, -60}, {-280, 80}, {-260, 300}, {60, 420}}};

// Shared by the chapter name, the locked title and the ribbon text, which all go through
// AddCentredText.
const engine::gfx::Color KTitleColor = engine::gfx::Color::White();
// Used both as the size of the masked picture's box and as its crop proportions; the two must
// agree, or the picture would be stretched.
constexpr Vec2 KMaskedSize{760, 580};

// The middle of the picture in the box's proportions, so it fills the box undistorted.
engine::gfx::Sprite CroppedTo(engine::gfx::Sprite sprite, Vec2 box) {
    // An invalid sprite is passed on as it is, which also keeps its rect out of the divisions
    // below.
    if (!sprite.IsValid()) return sprite;
    auto& rect = sprite.rect;
    const float boxAspect = box.x / box.y;
    // Too wide for the box: the full height stays and the sides are trimmed equally. For the 1080
    // by 1380 card the aspect is about 0.783, so a 1000 by 1000 picture becomes 782 wide and
    // starts 109 further right.
    if (static_cast<float>(rect.width) > static_cast<float>(rect.height) * boxAspect) {
        const int width = static_cast<int>(static_cast<float>(rect.height) * boxAspect);
        rect.x += (rect.width - width) / 2;
        rect.width = width;
    } else {
        // Too tall, or an exact fit: the full width stays. In the 760 by 580 box a 1000 by 1000
        // picture becomes 763 high and starts 118 further along y.
        const int height = static_cast<int>(static_cast<float>(rect.width) / boxAspect);
        rect.y += (rect.height - height) / 2;
        rect.height = height;
    }
    return sprite;
}

engine::ui::Text& AddCentredText(engine::scene::Node& parent, std::string name, float fontSize, Vec2 position,
                                 Vec2 size) {
    auto& text = views::AddText(parent, std::move(name), "", fontSize, position, size);
    text.alignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};
    text.color = KTitleColor;
    return text;
}

}  // namespace

std::shared_ptr<engine::scene::Node> MapChapterView::Create(engine::assets::ArtKit& art) {
    auto card = engine::scene::Node::Create(KName);
    auto& rect = card->AddComponent<engine::scene::RectTransform>();
    rect.sizeDelta = {KWidth, KHeight};

    auto& background = views::AddStretched(*card, "backgroundImage").GetNode().AddComponent<engine::ui::Image>();
    // SetLocked dereferences this material without a check, so it has to be set before the view is
    // used.
    background.material = std::make_shared<engine::scene::Material>("MapChapterBackground");
    background.raycastTarget = false;

    auto& unlocked = views::AddStretched(*card, "groupUnlocked").GetNode();
    auto& chapterName = AddCentredText(unlocked, "chapterNameText", 64, {0, 600}, {1000, 100});
    auto& levelsParent = views::AddStretched(unlocked, "levels").GetNode();
    std::vector<MapLevelView*> levels;
    // Markers are created in the order of KMarkerPlaces, and that order becomes the level order of
    // Levels().
    for (const Vec2 place : KMarkerPlaces) levels.push_back(&MapLevelView::Create(levelsParent, art, place));

    auto& locked = views::AddStretched(*card, "groupLocked").GetNode();
    // The title and the level range low on the card, where they show while the
    // card peeks in above the current one.
    auto& frame = views::AddRect(locked, "frame", {0, 170}, {820, 640}).GetNode();
    views::AddImage(frame, art, "panel/default").raycastTarget = false;
    auto& masked =
        views::AddRect(frame, "maskedBackground", {}, KMaskedSize).GetNode().AddComponent<engine::ui::Image>();
    masked.raycastTarget = false;
    auto& lock = views::AddRect(frame, "lock", {0, 0}, {200, 200}).GetNode();
    views::AddImage(lock, art, "icon/lock").raycastTarget = false;
    auto& lockedTitle = AddCentredText(locked, "lockedTitle", 84, {0, -380}, {1000, 120});
    auto& ribbon = views::AddRect(locked, "ribbon", {0, -560}, {800, 180}).GetNode();
    views::AddImage(ribbon, art, "ribbon/default").raycastTarget = false;
    auto& ribbonText = AddCentredText(ribbon, "ribbonText", 56, {0, 12}, {640, 90});

    card->AddComponent<MapChapterView>(
        Parts{rect, unlocked, locked, background, chapterName, masked, lockedTitle, ribbonText, std::move(levels)});
    return card;
}

void MapChapterView::SetBackgroundSprite(const engine::gfx::Sprite& sprite) {
    _parts.backgroundImage.sprite = CroppedTo(sprite, {KWidth, KHeight});
}

void MapChapterView::SetMaskedBackgroundSprite(const engine::gfx::Sprite& sprite) {
    _parts.maskedBackground.sprite = CroppedTo(sprite, KMaskedSize);
}

void MapChapterView::SetLocked(bool locked) {
    const float effectAmount = locked ? KLockedEffectAmount : 0.0f;
    auto& material = *_parts.backgroundImage.material;
    // The amount is also kept on the material under its effect name, though the tint below is what
    // darkens the picture.
    material.SetFloat(KEffectAmount, effectAmount);
    // The renderer has no shaders: the dimming is drawn as the picture's tint.
    const float brightness = 1 - KDimmingAtFullEffect * effectAmount;
    // Locked gives 1 - 0.6 * 0.9 = 0.46 on each colour channel; open gives 1, the picture's own
    // colours. Alpha stays 1, so nothing behind the card shows through.
    material.SetMainColor({brightness, brightness, brightness, 1});
    _parts.groupLocked.SetActive(locked);
    _parts.groupUnlocked.SetActive(!locked);
}

}  // namespace chapter_map
