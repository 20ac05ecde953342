/*
 * Builds the whole node tree of the board's frame in one pass and afterwards only changes the
 * parts it kept references to. Create hangs the titles, the goal and the chain preview on the
 * canvas root, and the buttons, the quest button and the boosters on the bottom rect. It then
 * gathers the references in Parts for the component it adds to the root. The setters write
 * straight to those parts without searching the tree, so they depend on the nodes Create built
 * staying in place.
 */
#include "game/gameplay/hud/gameplay_hud_view.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/ui/horizontal_layout_group.hpp"
#include "game/frame/views/view_builder.hpp"
#include "game/gameplay/hud/tutorial_lift.hpp"

namespace hud {

using engine::gfx::Vec2;
using engine::scene::Node;

namespace {

// The boosters bar, in the bottom row between the upgrade and the slot buttons.
constexpr float KBoosterSpacing = 150;
// From the top-right corner of the safe area.
constexpr Vec2 KQuestsPosition{-100, -470};

// The group's rect is stretched over its parent, so children can be placed as if they hung on the
// parent itself, while one canvas group covers them together.
engine::scene::CanvasGroup& AddGroup(Node& parent, std::string name) {
    auto& rect = views::AddStretched(parent, std::move(name));
    return rect.GetNode().AddComponent<engine::scene::CanvasGroup>();
}

// The bottom row's height above the bottom of the safe area.
constexpr float KBottomRowY = 170;

// A bottom-row item, which keeps its distance from the bottom whatever the screen's height.
Node& AddBottomRect(Node& parent, std::string name, float x, Vec2 size) {
    // The position counts from the anchor set on the next line: x from the middle of the screen, y
    // up from the bottom edge. An x of -400 is thus 400 left of the middle.
    auto& rect = views::AddRect(parent, std::move(name), {x, KBottomRowY}, size);
    views::AnchorAt(rect, {0.5f, 0});
    return rect.GetNode();
}

// The text stays empty until SetChapterName or SetLevelName fills it. The box grows with the font,
// so size 56 gets a height of 78.4.
engine::ui::Text& AddTitle(Node& parent, std::string name, float fontSize, Vec2 position) {
    auto& text = views::AddText(parent, std::move(name), "", fontSize, position, {900, fontSize * 1.4f});
    text.alignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};
    return text;
}

}  // namespace

// The component can only be added last, because Parts holds references and each part has to exist
// first. The caller receives the root and has to attach or keep it.
std::shared_ptr<Node> GameplayHudView::Create(engine::assets::ArtKit& art, engine::tween::TweenManager& tweens) {
    // The bottom row keeps above a home bar; titles and goal stay with the board.
    auto [root, bottom] = views::CreateSafeAreaCanvasRoot("GameplayHudView", KSortingOrder, false, true);

    auto& titles = AddGroup(*root, "titleCanvasGroup");
    auto& chapterName = AddTitle(titles.GetNode(), "chapterNameText", 44, {0, 700});
    auto& levelName = AddTitle(titles.GetNode(), "levelNameText", 56, {0, 640});

    auto& goal = TargetProgressView::Create(*root, "targetProgressView", {0, 500}, {560, 150}, true, art, tweens);
    auto& chainPreview = views::AddRect(*root, "chainPreviewParent", {0, 380}, {900, 120}).GetNode();
    // The chain preview's entries, side by side from the middle.
    chainPreview.AddComponent<engine::ui::HorizontalLayoutGroup>().childAlignment = {
        engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};

    // The upgrade, slot and quest buttons share this group. The boosters get their own further
    // down, so either set can be faded without the other.
    auto& group = AddGroup(bottom.GetNode(), "hudCanvasGroup");
    auto& upgrade = AddBottomRect(group.GetNode(), "upgradeButton", -400, {200, 200});
    auto& upgradeCanvas = AddLiftCanvas(upgrade);
    views::AddImage(upgrade, art, "button/orange");
    auto& upgradeButton = upgrade.AddComponent<engine::ui::Button>();
    upgradeButton.pressedScale = 0.95f;
    auto& animator = upgrade.AddComponent<engine::ui::Animator>();
    auto& upgradeProgress = TargetProgressView::Create(upgrade, "upgradeProgress", {0, -10}, {180, 70}, false, art, tweens);
    auto& lock = views::AddRect(upgrade, "upgradeLock", {60, 60}, {80, 80}).GetNode();
    // The lock lies over the button, so it must not take the touch meant for the button beneath.
    views::AddImage(lock, art, "icon/lock").raycastTarget = false;
    auto& arrow = AddTutorialArrow(upgrade, art, "upgradeButtonTutorialArrow", {0, 150});

    auto& slotNode = AddBottomRect(group.GetNode(), "slotButton", 400, {200, 200});
    auto& slotsCanvas = AddLiftCanvas(slotNode);
    views::AddImage(slotNode, art, "button/blue");
    auto& slot = slotNode.AddComponent<engine::ui::Button>();
    slot.pressedScale = 0.95f;
    auto& slotIcon = views::AddRect(slotNode, "slotIcon", {0, 10}, {150, 150}).GetNode();
    views::AddImage(slotIcon, art, "icon/slots").raycastTarget = false;
    auto& counter = views::AddRect(slotNode, "slotsCounterBackground", {60, 70}, {100, 70}).GetNode();
    auto& counterBackground = views::AddImage(counter, art, "button/green");
    counterBackground.raycastTarget = false;
    auto& counterText = views::AddText(counter, "slotsCounterText", "0", 40, {}, {100, 70});
    counterText.alignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};
    auto& slotsArrow = AddTutorialArrow(slotNode, art, "slotsButtonTutorialArrow", {0, 150});
    // Hidden from the start; SetSlotButtonVisible(true) brings it up.
    slotNode.SetActive(false);
    // Beside the goal, at the safe area's right edge: the bottom row holds the boosters.
    auto& quests = QuestButtonView::Create(group.GetNode(), art, "questsButton", KQuestsPosition);
    // The anchor refers to the parent's corner. That is the safe area's corner because the group
    // is stretched over the bottom rect.
    views::AnchorAt(*quests.GetNode().GetComponent<engine::scene::RectTransform>(), {1, 1});

    auto& boosters = AddGroup(bottom.GetNode(), "boosterCanvasGroup");
    std::vector<BoosterView*> boosterViews;
    // Centres four buttons: x runs -225, -75, 75, 225. The factor 1.5 is half of the three gaps,
    // so another booster type in the list needs a factor of 2.
    float x = -KBoosterSpacing * 1.5f;
    for (const auto type : {boosters::BoosterType::Organize, boosters::BoosterType::Evolve, boosters::BoosterType::Swap,
                            boosters::BoosterType::Combine}) {
        auto& view = BoosterView::Create(boosters.GetNode(), type, {x, KBottomRowY}, art);
        views::AnchorAt(*view.GetNode().GetComponent<engine::scene::RectTransform>(), {0.5f, 0});
        boosterViews.push_back(&view);
        x += KBoosterSpacing;
    }

    // Parts is filled by position, so this order must follow the struct's. Neighbours of the same
    // type, such as the two canvas groups at the front, would still compile if swapped, and fades
    // would then hit the wrong one.
    root->AddComponent<GameplayHudView>(Parts{group, titles, chainPreview, goal, chapterName, levelName, upgradeButton,
                                              upgradeProgress, upgradeCanvas, animator, lock, arrow, boosters, boosterViews,
                                              quests, slot, slotsCanvas, slotsArrow, counterBackground, counterText});
    return root;
}

// Canvas and arrow go through one call, so they change together. The slot button has a pair of its
// own and can be lifted independently.
void GameplayHudView::SetOverrideUpgradeButtonSorting(bool lifted) {
    SetLifted(_parts.upgradeButtonCanvas, _parts.upgradeButtonTutorialArrow, lifted);
}

void GameplayHudView::SetOverrideSlotButtonSorting(bool lifted) {
    SetLifted(_parts.slotsButtonCanvas, _parts.slotsButtonTutorialArrow, lifted);
}

void GameplayHudView::SetSpinsAmount(uint32_t spins) {
    _parts.slotsCounterText.SetText(std::to_string(spins));
    // White leaves the badge's art in its own colours. With 3 spins the badge reads 3 untinted;
    // with 0 it reads 0 under the grey tint.
    _parts.slotsCounterBackground.color = spins > 0 ? engine::gfx::Color::White() : KSlotsCounterEmptyColor;
}

}  // namespace hud
