/*
 * Builds a booster's button node with its layers as children and switches those layers by stock
 * and lock state. Create only sets the tree up; SetAmount then decides which badge shows, whether
 * the lock covers the icon and whether the button reacts.
 */
#include "game/gameplay/hud/booster_view.hpp"

#include <array>

#include "engine/ui/alpha.hpp"
#include "game/frame/views/view_builder.hpp"
#include "game/gameplay/hud/tutorial_lift.hpp"

namespace hud {

namespace {

using boosters::BoosterType;
using engine::gfx::Vec2;

constexpr Vec2 KButtonSize{140, 140};
constexpr Vec2 KBadgeSize{60, 60};
// Taken as centres, the badge reaches 52 + 30 = 82 from the middle of a button whose edge is at
// 70, so it juts 12 past the corner.
constexpr Vec2 KBadgePosition{52, 52};
constexpr float KLockedAlpha = 0.5f;

const char* NameOf(BoosterType type) {
    // The order follows the numeric values of BoosterType, as in KIcons below; a value past 3
    // makes at() throw std::out_of_range.
    static constexpr std::array<const char*, 4> KNames{"Organize", "Evolve", "Swap", "Combine"};
    return KNames.at(static_cast<size_t>(type));
}

std::string IconOf(BoosterType type) {
    static constexpr std::array<const char*, 4> KIcons{"icon/organize", "icon/evolve", "icon/swap", "icon/combine"};
    return KIcons.at(static_cast<size_t>(type));
}

engine::scene::Node& AddBadge(engine::scene::Node& parent, engine::assets::ArtKit& art, std::string name,
                              const std::string& sprite) {
    auto& badge = views::AddRect(parent, std::move(name), KBadgePosition, KBadgeSize).GetNode();
    views::AddImage(badge, art, sprite).raycastTarget = false;
    return badge;
}

}  // namespace

BoosterView& BoosterView::Create(engine::scene::Node& parent, BoosterType type, Vec2 position,
                                 engine::assets::ArtKit& art) {
    auto& node = views::AddRect(parent, std::string("BoosterView_") + NameOf(type), position, KButtonSize).GetNode();
    auto& canvas = AddLiftCanvas(node);
    views::AddImage(node, art, "button/blue");
    auto& button = node.AddComponent<engine::ui::Button>();
    button.pressedScale = 0.95f;

    auto& icon = views::AddImage(views::AddRect(node, "icon", {0, 4}, KButtonSize * 0.8f).GetNode(), art, IconOf(type));
    icon.raycastTarget = false;

    auto& amountBg = AddBadge(node, art, "amountBg", "button/orange");
    auto& amountText = views::AddText(amountBg, "amountText", "", 36, {}, KBadgeSize);
    amountText.alignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};

    // Sits on the same spot as amountBg; SetAmount leaves exactly one of the two active.
    auto& empty = AddBadge(node, art, "emptyImage", "button/green");
    auto& plus = views::AddText(empty, "plus", "+", 44, {}, KBadgeSize);
    plus.alignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};

    auto& locked = views::AddRect(node, "lockedImage", {}, KButtonSize * 0.5f).GetNode();
    views::AddImage(locked, art, "icon/lock").raycastTarget = false;
    locked.SetActive(false);

    auto& arrow = AddTutorialArrow(node, art, "tutorialArrow", {0, 120});
    // Hidden until its booster is known to be unlocked.
    node.SetActive(false);
    return node.AddComponent<BoosterView>(Parts{type, icon, amountBg, empty, locked, amountText, button, canvas, arrow});
}

// Lock and stock are handled apart. SetAmount(2, true) dims the icon to 0.5, shows the lock and
// blocks the button, yet keeps the badge at 2; SetAmount(0, false) swaps in the empty marker while
// the button stays pressable.
void BoosterView::SetAmount(int amount, bool locked) {
    engine::ui::SetAlpha(_parts.icon, locked ? KLockedAlpha : 1);
    _parts.lockedImage.SetActive(locked);
    _parts.button.interactable = !locked;
    _parts.amountText.SetText(amount > 0 ? std::to_string(amount) : "");
    _parts.emptyImage.SetActive(amount <= 0);
    _parts.amountBg.SetActive(amount > 0);
}

}  // namespace hud
