/*
 * Builds a reward card with three content groups laid over each other and switches between them.
 * All groups exist from the start, so one card can serve a different kind of reward each time.
 * SetRewardType picks the group and the other setters fill it, in either order; the reward's name
 * and the NEW tag sit outside the groups and have to be set on their own.
 */
#include "game/collection/chest_popup/chest_reward_view.hpp"

#include "game/frame/views/view_builder.hpp"

namespace chest_popup {

using engine::gfx::Color;
using engine::gfx::Vec2;

namespace {

constexpr Vec2 KCardSize{300, 470};

engine::ui::Text& AddLabel(engine::scene::Node& parent, std::string name, float size, Vec2 position, Vec2 box,
                           Color color) {
    // Starts empty; fixed captions such as LIVE are set right after creation, the rest when a
    // reward is assigned.
    return views::AddCentredText(parent, std::move(name), "", size, position, box, color);
}

}  // namespace

ChestRewardView& ChestRewardView::Create(engine::scene::Node& parent, engine::assets::ArtKit& art, int index) {
    auto& rect = views::AddRect(parent, "rewardView_" + std::to_string(index), {}, KCardSize);
    auto& card = rect.GetNode();
    views::AddImage(card, art, "panel/default").raycastTarget = false;

    auto& wallpaper = views::AddStretched(card, "wallpaperView").GetNode();
    auto& preview = views::AddPicture(wallpaper, "previewImage", {0, 40}, {240, 340});
    auto& wallpaperName = AddLabel(wallpaper, "nameText", 30, {0, -150}, {280, 50}, Color::Black());
    auto& live = views::AddRect(wallpaper, "liveLabel", {0, 190}, {140, 54}).GetNode();
    views::AddImage(live, art, "ribbon/default").raycastTarget = false;
    AddLabel(live, "label", 32, {}, {140, 54}, Color::White()).SetText("LIVE");

    auto& booster = views::AddStretched(card, "boosterGameObject").GetNode();
    auto& boosterImage = views::AddPicture(booster, "boosterImage", {0, 40}, {220, 220});

    auto& spins = views::AddStretched(card, "spinsGameObject").GetNode();
    // If the art has no such icon, an empty sprite is used instead of failing.
    views::AddPicture(spins, "spinIcon", {0, 70}, {200, 200}).sprite = art.Sprite("icon/spin").value_or(engine::gfx::Sprite{});
    auto& amount = AddLabel(spins, "spinsAmountText", 64, {0, -80}, {280, 90}, Color::Black());

    // A child of the card itself, not of a group, so it stays visible whichever group is shown.
    auto& rewardName = AddLabel(card, "rewardName", 30, {0, -192}, {290, 50}, Color::Black());
    // The tag hangs a little over the card's right edge: 100 + 120 / 2 = 160 against half a card
    // width of 150.
    auto& newTag = views::AddRect(card, "newTag", {100, 210}, {120, 54}).GetNode();
    views::AddImage(newTag, art, "ribbon/complete").raycastTarget = false;
    AddLabel(newTag, "label", 32, {}, {120, 54}, Color::White()).SetText("NEW");

    card.SetActive(false);
    return card.AddComponent<ChestRewardView>(Parts{rect, wallpaper, preview, wallpaperName, live, booster, spins,
                                                    boosterImage, rewardName, amount, newTag});
}

void ChestRewardView::SetRewardType(rewards::ItemType itemType) {
    // One comparison per group also hides what the card's previous reward left on; a type other
    // than these three hides all of them.
    _parts.wallpaperView.SetActive(itemType == rewards::ItemType::Wallpaper);
    _parts.boosterGameObject.SetActive(itemType == rewards::ItemType::Booster);
    _parts.spinsGameObject.SetActive(itemType == rewards::ItemType::Spin);
}

void ChestRewardView::SetWallpaper(std::string name, engine::gfx::Sprite preview, bool live) {
    _parts.wallpaperName.SetText(std::move(name));
    _parts.previewImage.sprite = preview;
    // The label lies inside the wallpaper group, so a value left from an earlier wallpaper cannot
    // show on a booster or spins card.
    _parts.liveLabel.SetActive(live);
}

}  // namespace chest_popup
