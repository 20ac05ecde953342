/*
 * Builds the node tree of the upgrades popup in code and gives the controller narrow setters for
 * it. Create lays out the frame, collects references to the changing pieces in Parts and stores
 * them in the view component; the setters then work through that record and keep no state of their
 * own. Alternatives such as lock and progress, or the two descriptions, occupy the same area, so
 * switching nodes on and off decides what is seen.
 */
#include "game/gameplay/upgrades/upgrades_popup_view.hpp"

#include <array>

#include "game/frame/popups/popup_frame.hpp"
#include "game/frame/views/view_builder.hpp"

namespace upgrades {

using engine::gfx::Color;
using engine::gfx::Vec2;

namespace {

constexpr Vec2 KContentSize{960, 1400};
const Color KInk = Color::FromRgb(0x4A3B2A);

engine::ui::Text& AddLabel(engine::scene::Node& parent, std::string name, std::string text, float size, Vec2 position,
                           Vec2 box) {
    auto& label = views::AddText(parent, std::move(name), std::move(text), size, position, box);
    label.alignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};
    label.color = KInk;
    return label;
}

// Pictures keep their proportions inside the given box and are no raycast targets, so they do not
// catch clicks meant for the controls.
engine::ui::Image& AddPicture(engine::scene::Node& parent, engine::assets::ArtKit& art, std::string name,
                              const std::string& spriteId, Vec2 position, Vec2 size) {
    auto& image = views::AddImage(views::AddRect(parent, std::move(name), position, size).GetNode(), art, spriteId);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

}  // namespace

std::shared_ptr<engine::scene::Node> UpgradesPopupView::Create(engine::assets::ArtKit& art,
                                                               engine::tween::TweenManager& tweens) {
    auto root = views::CreateCanvasRoot("UpgradesPopupView", KSortingOrder);
    auto& content = popups::AddPopupFrame(*root, art, KContentSize).GetNode();
    // The component exists from here on, but its _parts stays empty until the emplace near the
    // end; no setter may be called before that.
    auto& view = root->AddComponent<UpgradesPopupView>();
    AddLabel(content, "titleText", "Upgrades", 80, {0, 600}, {800, 120});
    view.SetCloseButton(views::AddButton(content, art, "closeButton", "icon/close", "", {430, 640}, {120, 120}));

    // The minimum level in the middle, the levels below and above at its sides.
    auto& background = AddPicture(content, art, "currentUpgradeBackground", "marker/current", {0, 320}, {360, 360});
    // A child of the background, so it moves and hides with it. The soft particle given to the
    // element pictures here is replaced once the controller sets the sprites for the minimum
    // level.
    auto& current = AddPicture(background.GetNode(), art, "currentElement", "particle/soft", {}, {250, 250});
    auto& previous = AddPicture(content, art, "previousUpgradeElement", "particle/soft", {-340, 320}, {170, 170});
    auto& next = AddPicture(content, art, "nextUpgradeElement", "particle/soft", {340, 320}, {170, 170});
    // Each arrow belongs to the side picture it leads from or to, so it goes when that
    // picture does (the lowest level has none below it).
    AddPicture(previous.GetNode(), art, "arrow", "icon/play", {140, 0}, {60, 60});
    // Mirrors the arrow on the other side: -340 + 140 = -200 there, 340 - 140 = 200 here.
    AddPicture(next.GetNode(), art, "arrow", "icon/play", {-140, 0}, {60, 60});
    auto& progress = views::AddRect(content, "progressGroup", {0, 60}, {700, 170}).GetNode();
    auto& badge = hud::TargetProgressView::Create(progress, "currentUpgradeTarget", {}, {700, 170}, true, art, tweens);
    badge.GetParts().targetText->color = KInk;
    // Shares its centre with the progress group; SetUpgradeLocked shows one and hides the other.
    auto& lock = views::AddRect(content, "lockIcon", {0, 60}, {150, 150}).GetNode();
    views::AddImage(lock, art, "icon/lock").raycastTarget = false;

    // Both descriptions hang under this one transform, so the controller can slide whichever is
    // visible by moving a single x position.
    auto& description = views::AddRect(content, "descriptionGroupTransform", {0, -90}, {860, 120});
    auto& target = views::AddRect(description.GetNode(), "targetDescriptionGroup", {}, {860, 120}).GetNode();
    auto& targetText = AddLabel(target, "targetDescription", "", 60, {-50, 0}, {500, 110});
    auto& icon = AddPicture(target, art, "currentTargetIcon", "particle/soft", {210, 0}, {110, 110});
    auto& upgradeText = AddLabel(description.GetNode(), "upgradeDescription", "", 56, {}, {860, 110});

    auto& button = views::AddButton(content, art, "upgradeButton", "button/green", "Upgrade", {0, -250}, {500, 160});
    // Relies on AddButton naming its text node "label"; a different name there would break this
    // lookup.
    auto* buttonText = button.GetNode().Find("label")->GetComponent<engine::ui::Text>();
    auto& arrow = views::AddRect(content, "tutorialArrow", {330, -250}, {100, 100}).GetNode();
    views::AddImage(arrow, art, "icon/play").raycastTarget = false;
    arrow.GetTransform().SetLocalRotation(180);  // pointing left at the button
    arrow.SetActive(false);

    // The six sparkles sit at fixed offsets under one group, so a single SetActive shows or hides
    // them all.
    auto& particles = views::AddRect(content, "upgradeParticles", {0, 320}, {600, 400}).GetNode();
    constexpr std::array<Vec2, 6> sparkles{{{-220, 150}, {200, 170}, {-250, -60}, {240, -90}, {-60, 200}, {90, -170}}};
    for (size_t i = 0; i < sparkles.size(); ++i)
        AddPicture(particles, art, "sparkle" + std::to_string(i), "particle/star", sparkles[i], {90, 90}).color =
            Color::FromRgb(0xFFE36B);
    particles.SetActive(false);

    auto mascot = tutorial::AddMascot(content, art, {320, -560}, {-390, 10},
                                      "Merge the smallest elements to fill the bar. Each upgrade makes them bigger!");
    mascot.birdGroup.GetNode().SetActive(false);

    // Parts is filled by position, so the values must follow the order of its fields. It holds
    // references, which cannot be empty or rebound, hence the optional that is filled once when
    // all pieces exist. A background sprite the art kit cannot supply becomes an empty Sprite.
    view._parts.emplace(Parts{arrow, badge, background, current, lock, progress, previous, next, button, *buttonText,
                              description, target, targetText, upgradeText, icon, mascot, particles,
                              art.Sprite("marker/locked", 360).value_or(engine::gfx::Sprite{}),
                              art.Sprite("marker/current", 360).value_or(engine::gfx::Sprite{})});
    view.FindParts();
    return root;
}

// Three changes belong together here: lock, progress group and background always agree on the same
// state.
void UpgradesPopupView::SetUpgradeLocked(bool locked) {
    _parts->lockIcon.SetActive(locked);
    _parts->progressGroup.SetActive(!locked);
    _parts->currentUpgradeBackground.sprite = locked ? _parts->lockedBackground : _parts->unlockedBackground;
}

void UpgradesPopupView::SetCurrentElement(const engine::gfx::Sprite& sprite) {
    _parts->currentElement.sprite = sprite;
    _parts->currentUpgradeTarget.SetSprite(sprite);
    _parts->currentTargetIcon.sprite = sprite;
}

// Adding the arrow to its own parent again moves it to the end of the children, which puts it on
// top. shared_from_this supplies an owning pointer, so the node stays alive during the move.
// Hiding leaves the order alone.
void UpgradesPopupView::SetTutorialArrowVisible(bool visible) {
    auto& arrow = _parts->tutorialArrow;
    arrow.SetActive(visible);
    // Drawn above its siblings.
    if (visible && arrow.Parent()) arrow.Parent()->AddChild(arrow.shared_from_this());
}

// CloseButton may return null, in which case there is nothing to switch.
void UpgradesPopupView::SetCloseButtonVisible(bool visible) {
    if (auto* close = CloseButton()) close->GetNode().SetActive(visible);
}

// Without a sprite the whole node is switched off, and its arrow goes with it as a child; the
// image keeps its last sprite until a new one arrives.
void UpgradesPopupView::SetPreviousUpgradeElement(const std::optional<engine::gfx::Sprite>& sprite) {
    _parts->previousUpgradeElement.GetNode().SetActive(sprite.has_value());
    if (sprite) _parts->previousUpgradeElement.sprite = *sprite;
}

}  // namespace upgrades
