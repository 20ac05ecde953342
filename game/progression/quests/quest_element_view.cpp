/*
 * Builds the row's node tree once, in Create, and from then on only pushes values into the parts
 * it kept handles to. Two sibling groups share the row's area, one for the running quest and one
 * for the cool-down, and SetLocked switches between them; the icon and description sit outside
 * both and so stay in either state. The setters go through weak handles and do nothing once their
 * target is destroyed. Nothing here reads a quest or handles a press: the caller supplies the
 * values and reaches the buttons through the accessors.
 */
#include "game/progression/quests/quest_element_view.hpp"

#include "engine/scene/weak_handle.hpp"
#include "game/frame/views/view_builder.hpp"

namespace quests {

namespace {

using engine::gfx::Color;
using engine::ui::Alignment;
using engine::ui::HorizontalAlignment;
using engine::ui::VerticalAlignment;

const Color KTextColor = Color::FromRgb(0x4A3B2A);

// The text takes its colour here and returns by reference, so a caller can still override it, as
// the progress text does. The caller must turn the reference into a weak handle if it wants to
// keep it.
engine::ui::Text& AddLabel(engine::scene::Node& parent, std::string name, float size, engine::gfx::Vec2 position,
                           engine::gfx::Vec2 box, Alignment alignment) {
    auto& text = views::AddText(parent, std::move(name), "", size, position, box);
    text.color = KTextColor;
    text.alignment = alignment;
    // Labels are display only, so they stay out of pointer hit testing and cannot take a press
    // meant for a button.
    text.raycastTarget = false;
    return text;
}

template <class T>
void SetText(const std::weak_ptr<T>& text, std::string value) {
    // The locked pointer keeps the text alive for the length of the call; if it has already gone,
    // the value is dropped.
    if (auto live = text.lock()) live->SetText(std::move(value));
}

}  // namespace

// Every handle must be filled before the view is returned, because the accessors in the header
// dereference theirs without a check. A new part therefore needs its weak member assigned here as
// well as its node.
QuestElementView& QuestElementView::Create(engine::scene::Node& parent, engine::assets::ArtKit& art, int slot,
                                           engine::gfx::Vec2 position) {
    auto& rect = views::AddRect(parent, "QuestElementView_" + std::to_string(slot), position, KSize);
    auto& row = rect.GetNode();
    views::AddImage(row, art, "panel/default", Color::FromRgb(0xFFF3DC)).raycastTarget = false;
    auto& view = row.AddComponent<QuestElementView>();
    // The view is a component on this same node, so it keeps a weak handle and does not own the
    // node it lives on.
    view._transform = engine::scene::MakeWeak(rect);

    auto& icon = views::AddRect(row, "questIcon", {-350, 0}, {150, 150});
    view._questIcon = engine::scene::MakeWeak(views::AddImage(icon.GetNode(), art, "icon/quests"));
    view._description = engine::scene::MakeWeak(AddLabel(row, "description", 44, {-20, 70}, {480, 120},
                                                         {HorizontalAlignment::Left, VerticalAlignment::Middle}));

    // Parts that only make sense for a running quest hang under this node, so that one SetActive
    // call shows or hides them together.
    auto& unlocked = views::AddRect(row, "unlocked", {}, KSize).GetNode();
    view._unlockedGameObject = engine::scene::MakeWeak(unlocked);
    auto& bar = views::AddRect(unlocked, "progressBar", {-20, -40}, {480, 50}).GetNode();
    views::AddImage(bar, art, "progress/background").raycastTarget = false;
    auto& fill = views::AddStretched(bar, "progressFill").GetNode();
    auto& fillImage = views::AddImage(fill, art, "progress/fill");
    // The filled type is what makes the fill amount set in SetTargetProgress govern how much of
    // the image is drawn.
    fillImage.type = engine::ui::ImageType::Filled;
    fillImage.raycastTarget = false;
    view._progressFill = engine::scene::MakeWeak(fillImage);
    auto& progressText =
        AddLabel(bar, "progressText", 36, {}, {480, 50}, {HorizontalAlignment::Center, VerticalAlignment::Middle});
    // Replaces the brown that AddLabel applied, since this label lies on the bar and not on the
    // pale panel.
    progressText.color = Color::White();
    view._progressText = engine::scene::MakeWeak(progressText);
    view._rewardAmount = engine::scene::MakeWeak(AddLabel(unlocked, "rewardAmount", 44, {330, 90}, {160, 60},
                                                          {HorizontalAlignment::Center, VerticalAlignment::Middle}));
    auto& rewardIcon = views::AddRect(unlocked, "rewardIcon", {260, 90}, {60, 60}).GetNode();
    views::AddImage(rewardIcon, art, "icon/spin").raycastTarget = false;
    view._claimButton = engine::scene::MakeWeak(
        views::AddButton(unlocked, art, "claimButton", "button/green", "Claim", {330, 10}, {200, 90}));
    view._claimDoubleButton = engine::scene::MakeWeak(
        views::AddButton(unlocked, art, "claimDoubleButton", "button/orange", "x2 Ad", {330, -90}, {200, 90}));

    auto& locked = views::AddRect(row, "locked", {}, KSize).GetNode();
    view._lockedGameObject = engine::scene::MakeWeak(locked);
    view._remainingTimeText = engine::scene::MakeWeak(AddLabel(locked, "remainingTime", 56, {250, -40}, {360, 90},
                                                               {HorizontalAlignment::Center, VerticalAlignment::Middle}));
    view._skipButton = engine::scene::MakeWeak(
        views::AddButton(locked, art, "skipButton", "button/blue", "Skip", {250, 70}, {200, 90}));
    // A new row starts in the unlocked state, matching a quest whose lock has not been reported
    // yet; SetLocked(true) swaps the groups.
    locked.SetActive(false);
    return view;
}

// The two groups get opposite states in one call, so with both alive exactly one of them is
// active.
void QuestElementView::SetLocked(bool locked) {
    if (auto node = _lockedGameObject.lock()) node->SetActive(locked);
    if (auto node = _unlockedGameObject.lock()) node->SetActive(!locked);
}

void QuestElementView::SetTargetProgress(int targetProgress, int requiredTarget) {
    SetText(_progressText, std::to_string(targetProgress) + "/" + std::to_string(requiredTarget));
    // The division is done in float, so 3 of 12 gives 0.25 where integer division would give 0. A
    // required target of zero or less leaves the bar empty and avoids dividing by zero.
    if (auto fill = _progressFill.lock())
        fill->SetFillAmount(requiredTarget > 0 ? static_cast<float>(targetProgress) / static_cast<float>(requiredTarget)
                                               : 0.0f);
}

void QuestElementView::SetQuestIcon(const engine::gfx::Sprite& sprite) {
    if (auto icon = _questIcon.lock()) icon->sprite = sprite;
}

void QuestElementView::SetDescription(std::string text) { SetText(_description, std::move(text)); }

void QuestElementView::SetRewardAmount(std::string text) { SetText(_rewardAmount, std::move(text)); }

void QuestElementView::SetRemainingTime(std::string text) { SetText(_remainingTimeText, std::move(text)); }

// The button sits inside the locked group, so making it visible has no effect on screen while the
// row is unlocked.
void QuestElementView::SetSkipButtonVisible(bool visible) {
    if (auto button = _skipButton.lock()) button->GetNode().SetActive(visible);
}

}  // namespace quests
