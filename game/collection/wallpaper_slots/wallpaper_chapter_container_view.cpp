/*
 * Builds a chapter's container at a height that fits its slots and arranges the slots in centred
 * rows. Create makes the ribbon, both reward groups and the slots, then calls ArrangeSlots once.
 * Positions follow the sibling order, so ArrangeSlots has to run again whenever a slot is moved
 * among its siblings.
 */
#include "game/collection/wallpaper_slots/wallpaper_chapter_container_view.hpp"

#include <algorithm>

#include "game/frame/views/view_builder.hpp"

namespace wallpaper_slots {

namespace {

constexpr int KPerRow = 3;
constexpr float KWidth = 1000;
constexpr float KHeaderHeight = 140;
constexpr float KRowGap = 30;
constexpr float KColumnGap = 20;

float HeightFor(int slots) {
    // Rounds up to whole rows: 7 slots give (7 + 2) / 3 = 3 rows, and 0 slots give none, which
    // leaves just the header height.
    const int rows = (slots + KPerRow - 1) / KPerRow;
    // Each row brings its own gap, so one gap also remains below the last row.
    return KHeaderHeight + static_cast<float>(rows) * (WallpaperItemView::KHeight + KRowGap);
}

}  // namespace

std::shared_ptr<engine::scene::Node> WallpaperChapterContainerView::Create(engine::assets::ArtKit& art,
                                                                           std::string name, int slots,
                                                                           bool withReward) {
    auto root = engine::scene::Node::Create(std::move(name));
    auto& transform = root->AddComponent<engine::scene::RectTransform>();
    const float height = HeightFor(slots);
    transform.sizeDelta = {KWidth, height};
    // Positions here count from the container's centre, so the header parts hang from half the
    // height and move up as rows are added.
    const float top = height / 2;
    // With a reward, the ribbon shifts left to make room: it spans -490 to 270, and the claim
    // group, 200 wide around 390, begins at 290.
    auto& ribbonNode = views::AddRect(*root, "ribbonImage", {withReward ? -110.0f : 0.0f, top - 70}, {760, 110});
    auto& ribbon = views::AddImage(ribbonNode.GetNode(), art, "ribbon/default");
    ribbon.raycastTarget = false;
    auto& title = views::AddCentredText(ribbonNode.GetNode(), "chapterNameText", "", 34, {0, 10}, {600, 100},
                                        engine::gfx::Color::White());

    auto& claimable = views::AddRect(*root, "claimableGameObject", {390, top - 70}, {200, 110}).GetNode();
    auto& claim = views::AddButton(claimable, art, "claimButton", "button/orange", "", {0, 0}, {200, 110});
    views::AddImage(views::AddRect(claim.GetNode(), "icon", {-50, 0}, {70, 70}).GetNode(), art, "icon/spin")
        .raycastTarget = false;
    auto& reward =
        views::AddCentredText(claim.GetNode(), "rewardAmount", "", 40, {35, 0}, {110, 90}, engine::gfx::Color::White());
    auto& notification = views::AddRect(claimable, "claimableNotification", {85, 45}, {36, 36}).GetNode();
    views::AddImage(notification, art, "particle/soft", engine::gfx::Color::FromRgb(0xFF4D4D)).raycastTarget = false;
    auto& claimed = views::AddRect(*root, "claimedGameObject", {390, top - 70}, {200, 110}).GetNode();
    views::AddImage(views::AddRect(claimed, "check", {0, 0}, {90, 90}).GetNode(), art, "icon/check").raycastTarget =
        false;
    // Without a reward both groups stay hidden. SetClaimed would show one of them, so it must not
    // be called on such a container.
    claimable.SetActive(withReward);
    claimed.SetActive(false);

    // Moving the area down by half the header puts its top edge exactly one header height below
    // the container's top.
    auto& slotsParent = views::AddRect(*root, "wallpaperItems", {0, -KHeaderHeight / 2}, {KWidth, height - KHeaderHeight})
                            .GetNode();
    std::vector<WallpaperItemView*> items;
    for (int i = 0; i < slots; ++i) {
        items.push_back(&WallpaperItemView::Create(slotsParent, art, "wallpaperItem" + std::to_string(i)));
    }
    auto& view = root->AddComponent<WallpaperChapterContainerView>(Parts{
        transform, title, ribbon, claim, reward, claimable, claimed, notification, slotsParent, std::move(items)});
    view.ArrangeSlots();
    return root;
}

void WallpaperChapterContainerView::ArrangeSlots() {
    // Reads the children rather than wallpaperItems, because that vector keeps the creation order
    // when a slot moves. Every child counts as a slot, so nothing else belongs under this node.
    const auto children = _parts.slotsParent.Children();
    const int count = static_cast<int>(children.size());
    const float top = _parts.slotsParent.GetComponent<engine::scene::RectTransform>()->sizeDelta.y / 2;
    for (int i = 0; i < count; ++i) {
        const int row = i / KPerRow, column = i % KPerRow;
        // A short last row is centred by its own length: with 5 slots the second row holds 2, at
        // -0.5 and +0.5 steps, while a full row sits at -1, 0 and +1.
        const int inRow = std::min(KPerRow, count - row * KPerRow);
        const float step = WallpaperItemView::KWidth + KColumnGap;
        const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * step;
        const float y = top - WallpaperItemView::KHeight / 2 - static_cast<float>(row) * (WallpaperItemView::KHeight + KRowGap);
        children[static_cast<size_t>(i)]->GetComponent<engine::scene::RectTransform>()->anchoredPosition = {x, y};
    }
}

}  // namespace wallpaper_slots
