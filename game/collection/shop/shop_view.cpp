/*
 * Builds the shop's node tree in code and gives the finished view references to the parts that
 * others need. Create works from back to front: the scroll with its three sections first, then the
 * tutorial overlay, the footer and the header. Three sorting levels keep the tutorial in order:
 * the root, the overlay one above it and the free row's canvas two above. RebuildLayout can later
 * force the sections and the list into place at once.
 */
#include "game/collection/shop/shop_view.hpp"

#include "engine/ui/vertical_layout_group.hpp"
#include "game/frame/popups/popup_frame.hpp"
#include "game/frame/views/view_builder.hpp"
#include "game/frame/views/view_parts.hpp"

namespace shop {

namespace {

using engine::gfx::Vec2;
using engine::scene::RectTransform;

constexpr Vec2 KScreen{1080, 1920};
constexpr float KHeaderHeight = 300;
constexpr float KHeadingHeight = 110;
constexpr float KFooterHeight = 90;
// How far the footer reaches below the frame, over the rows past its edge.
constexpr float KFooterBelow = 40;
const engine::gfx::Color KTextColor = engine::gfx::Color::FromRgb(0x4A3B2A);
constexpr engine::gfx::Color KOverlayTint{0, 0, 0, 0.6f};

// Pins the rect to the parent's top edge across its full width: the anchors span the width, so a
// width of 0 in the size means no difference from the parent. The pivot at the top makes a change
// of height grow downwards.
RectTransform& AddTopAnchored(engine::scene::Node& parent, std::string name, float height) {
    auto& rect = views::AddRect(parent, std::move(name), {}, {0, height});
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 1};
    return rect;
}

engine::ui::VerticalLayoutGroup& AddColumn(engine::scene::Node& node, float spacing) {
    auto& layout = node.AddComponent<engine::ui::VerticalLayoutGroup>();
    layout.fitToContent = true;
    layout.spacing = spacing;
    layout.childAlignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Top};
    return layout;
}

// A section: its heading and, below it, the rows added to it.
RectTransform& AddSection(engine::scene::Node& content, std::string name, std::string heading) {
    // The height starts at 0 because the column added next is set to fit its content, so the rows
    // decide it.
    auto& section = views::AddRect(content, std::move(name), {}, {IapPackageView::KWidth, 0});
    AddColumn(section.GetNode(), 20).padding.bottom = 30;
    auto& title = views::AddText(section.GetNode(), "headingText", std::move(heading), 64, {},
                                  {IapPackageView::KWidth, KHeadingHeight});
    title.alignment = {engine::ui::HorizontalAlignment::Left, engine::ui::VerticalAlignment::Middle};
    title.color = KTextColor;
    return section;
}

// A row placed in the template, with its own picture and button text.
IapPackageView& AddRow(RectTransform& section, engine::assets::ArtKit& art, std::string name, const std::string& icon,
                       std::string buttonText) {
    // The local shared pointer ends with this function; the row lives on as a child of the
    // section, which is why a reference to its view can be returned.
    auto row = IapPackageView::Create(art);
    row->SetName(std::move(name));
    section.GetNode().AddChild(row);
    auto& view = *views::ViewOf<IapPackageView>(*row);
    // An icon the art kit cannot supply becomes an empty sprite, so a missing picture does not
    // stop the shop from being built.
    view.SetIcon(art.Sprite(icon).value_or(engine::gfx::Sprite{}));
    view.SetPrice(std::move(buttonText));
    return view;
}

}  // namespace

std::shared_ptr<engine::scene::Node> ShopView::Create(engine::assets::ArtKit& art, engine::tween::TweenManager& tweens) {
    auto root = views::CreateCanvasRoot("ShopView", KSortingOrder);
    auto& content = popups::AddPopupFrame(*root, art, KScreen).GetNode();

    // The rows scroll under the header and the footer, which are drawn after them and hide them.
    auto& viewport = views::AddStretched(content, "scrollRect");
    // The offsets cut the header off the top and the footer off the bottom: in a frame 1920 high,
    // 1920 - 300 - 90 leaves 1530 for the rows.
    viewport.pivot = {0.5f, 1};
    viewport.SetOffsetMax({0, -KHeaderHeight});
    viewport.SetOffsetMin({0, KFooterHeight});
    // Alpha 0 keeps this image invisible. Unlike the tutorial arrow's image, it keeps its default
    // raycast setting.
    views::AddImage(viewport.GetNode(), art, "dimmer/black", engine::gfx::Color{0, 0, 0, 0});
    auto& scroll = viewport.GetNode().AddComponent<engine::ui::ScrollRect>(&tweens);
    auto& list = AddTopAnchored(viewport.GetNode(), "content", 0);
    auto& listLayout = AddColumn(list.GetNode(), 10);
    listLayout.padding.top = 30;
    scroll.SetContent(list);

    auto& chests = AddSection(list.GetNode(), "chestsParent", "Wallpaper chest");
    auto& chest = AddRow(chests, art, "chestPackageView", "icon/chest", "");
    auto& spins = AddSection(list.GetNode(), "spinsParent", "Spins");
    auto& spinsAd = AddRow(spins, art, "spinsAdPackageView", "icon/spin", "Watch ad");
    auto& coins = AddSection(list.GetNode(), "coinsParent", "Coins");
    auto& coinsFree = AddRow(coins, art, "coinsFreeIapPackage", "icon/coin", "Free");
    // The free row has a canvas of its own so that it can be drawn above the overlay: its order is
    // 602 against the overlay's 601 and the root's 600. The order is only prepared here;
    // SetTutorialOverlayVisible switches overrideSorting on and off together with the overlay.
    auto& lift = coinsFree.GetNode().AddComponent<engine::scene::Canvas>();
    lift.sortingOrder = KSortingOrder + 2;
    auto& coinsAd = AddRow(coins, art, "coinsAdIapPackage", "icon/coin", "Watch ad");

    auto& overlay = views::AddStretched(content, "tutorialOverlay").GetNode();
    overlay.AddComponent<engine::scene::Canvas>().sortingOrder = KSortingOrder + 1;
    // The overlay can override sorting permanently, since it is switched by activating its node,
    // while the free row must stay visible and so toggles the override instead.
    overlay.GetComponent<engine::scene::Canvas>()->overrideSorting = true;
    views::AddImage(overlay, art, "dimmer/black", KOverlayTint);
    overlay.SetActive(false);

    // The footer is 90 + 40 = 130 high and its bottom edge lies 40 below the frame, so its top
    // still meets the lower edge of the viewport at 90. Changing KFooterBelow alone leaves that
    // edge where it is.
    auto& footer = views::AddRect(content, "footer", {0, -KFooterBelow}, {0, KFooterHeight + KFooterBelow});
    footer.anchorMin = {0, 0};
    footer.anchorMax = {1, 0};
    footer.pivot = {0.5f, 0};
    views::AddImage(footer.GetNode(), art, "panel/default");

    auto& header = AddTopAnchored(content, "header", KHeaderHeight).GetNode();
    views::AddImage(header, art, "panel/default");
    auto& title = views::AddText(header, "titleText", "Shop", 88, {0, -40}, {500, 140});
    title.alignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};
    title.color = KTextColor;
    auto& coinsView = hud_coins::HudCoinsView::Create(header, "coinsView", {-310, -40}, art, tweens);
    auto& close = views::AddButton(header, art, "closeButton", "icon/close", "", {440, -40}, {130, 130});
    auto& arrow = views::AddRect(close.GetNode(), "closeTutorialArrow", {-120, 0}, {90, 90}).GetNode();
    // The arrow is only a pointer for the player, so its image takes no touches.
    views::AddImage(arrow, art, "icon/play").raycastTarget = false;
    arrow.SetActive(false);

    // The order must match the fields of Parts. Several neighbours share a type, such as the three
    // sections and the four rows, so a swapped pair would still compile and send content to the
    // wrong place. Parts holds references into this tree, so the view must not be used after the
    // tree is gone.
    auto& view = root->AddComponent<ShopView>(Parts{chests, spins, coins, chest, spinsAd, coinsFree, coinsAd, coinsView,
                                                    overlay, lift, arrow, scroll, listLayout});
    view.SetCloseButton(close);
    view.FindParts();
    return root;
}

void ShopView::RebuildLayout() {
    // The sections go first because the list stacks them by their heights; laid out earlier, it
    // would use the heights from before the rows changed.
    for (auto* section : {&_parts.chestsParent, &_parts.spinsParent, &_parts.coinsParent}) {
        section->GetNode().GetComponent<engine::ui::VerticalLayoutGroup>()->Rebuild();
    }
    _parts.listLayout.Rebuild();
}

}  // namespace shop
