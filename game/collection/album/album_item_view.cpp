/*
 * Builds a tier page as a tree of nodes and gives its root an AlbumItemView that refers to the
 * parts. The locked and the unlocked content are both made up front, and the setters later switch
 * between them or fill them in.
 */
#include "game/collection/album/album_item_view.hpp"

#include "game/collection/album/album_view_parts.hpp"
#include "game/frame/views/view_builder.hpp"
#include "game/gameplay/hud/tutorial_lift.hpp"

namespace album {

using engine::gfx::Vec2;

std::shared_ptr<engine::scene::Node> AlbumItemView::Create(engine::assets::ArtKit& art, int tier) {
    auto page = engine::scene::Node::Create("AlbumItemView_" + std::to_string(tier));
    page->AddComponent<engine::scene::RectTransform>().sizeDelta = {KWidth, KHeight};
    views::AddImage(views::AddStretched(*page, "background").GetNode(), art, "panel/default").raycastTarget = false;

    auto& locked = views::AddStretched(*page, "lockedGameObject").GetNode();
    views::AddImage(views::AddRect(locked, "lock", {0, 120}, {320, 320}).GetNode(), art, "icon/lock").raycastTarget =
        false;
    AddLabel(locked, "lockedDescription", "Play more to unlock", 56, {0, -160}, {840, 120});

    auto& unlocked = views::AddStretched(*page, "unlockedGameObject").GetNode();
    auto& photo = views::AddPicture(unlocked, "photo", {0, 330}, {440, 440});
    auto& name = AddLabel(unlocked, "name", "", 72, {0, 55}, {860, 100});
    // Room for four lines between the name and the element icons.
    auto& description = AddLabel(unlocked, "description", "", 32, {0, -85}, {860, 160});
    std::vector<engine::ui::Image*> icons;
    for (int i = 0; i < KElementIcons; ++i) {
        // Centres the row on the page: for five icons the middle index is 2, so x runs -340, -170,
        // 0, 170, 340. Icons 150 wide at steps of 170 leave gaps of 20.
        const float x = (static_cast<float>(i) - (KElementIcons - 1) / 2.0f) * 170;
        icons.push_back(&views::AddPicture(unlocked, "elementIcon_" + std::to_string(i), {x, -260}, {150, 150}));
    }
    auto& claim = views::AddButton(unlocked, art, "claimButton", "button/green", "Claim", {0, -450}, {420, 140});
    // Beside the button, not above it, where the element icons stand.
    auto& arrow = hud::AddTutorialArrow(claim.GetNode(), art, "tutorialArrow", {-300, 0});
    // Has the claim button's position and size, because SetClaimedVisible shows one in place of
    // the other.
    auto& claimed = AddLabel(unlocked, "claimedText", "Claimed", 60, {0, -450}, {420, 140}).GetNode();

    // Parts holds plain references and pointers to components and nodes within this page, so
    // removing one of those nodes would leave the view with a dangling reference.
    page->AddComponent<AlbumItemView>(Parts{locked, unlocked, photo, std::move(icons), name, description, claim,
                                            claimed, arrow});
    return page;
}

void AlbumItemView::SetLocked(bool locked) {
    _parts.lockedGameObject.SetActive(locked);
    _parts.unlockedGameObject.SetActive(!locked);
}

void AlbumItemView::SetElementIcon(int index, engine::gfx::Sprite sprite) {
    // The bounds check of at() throws for an index past the last icon, and for a negative one too,
    // which the cast turns into a huge value.
    _parts.elementIcons.at(static_cast<size_t>(index))->sprite = sprite;
}

void AlbumItemView::SetClaimedVisible(bool claimed) {
    _parts.claimedText.SetActive(claimed);
    _parts.claimButton.GetNode().SetActive(!claimed);
}

}  // namespace album
