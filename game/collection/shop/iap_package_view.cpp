/*
 * Builds a package row's node tree in code, with empty texts and no icon sprite, and attaches the
 * view component that later fills them.
 */
#include "game/collection/shop/iap_package_view.hpp"

#include "engine/ui/sprite_atlas.hpp"
#include "game/frame/views/view_builder.hpp"
#include "game/frame/views/view_parts.hpp"

namespace shop {

namespace {

const engine::gfx::Color KTextColor = engine::gfx::Color::FromRgb(0x4A3B2A);

}  // namespace

std::shared_ptr<engine::scene::Node> IapPackageView::Create(engine::assets::ArtKit& art) {
    auto root = engine::scene::Node::Create("IapPackageView");
    auto& rect = root->AddComponent<engine::scene::RectTransform>();
    rect.sizeDelta = {KWidth, KHeight};
    // Neither the panel nor the icon is a raycast target, so they take no pointer input.
    views::AddImage(*root, art, "panel/default").raycastTarget = false;
    auto& icon = views::AddRect(*root, "icon", {-330, 0}, {160, 160}).GetNode().AddComponent<engine::ui::Image>();
    icon.raycastTarget = false;
    auto& amount = views::AddText(*root, "coinAmountText", "", 72, {-60, 0}, {380, 150});
    amount.alignment = {engine::ui::HorizontalAlignment::Left, engine::ui::VerticalAlignment::Middle};
    amount.color = KTextColor;
    auto& buy = views::AddButton(*root, art, "buyButton", "button/green", "", {270, 0}, {300, 130});
    // The button's caption is found under the name "label", so the renaming has to come after the
    // lookup.
    auto& price = *views::PartOf<engine::ui::Text>(buy.GetNode(), "label");
    price.GetNode().SetName("priceText");
    // A price in coins (the chest's) shows the coin inline.
    if (auto coin = art.Sprite("icon/coin"))
        price.spriteAtlas = std::make_shared<engine::ui::SpriteAtlas>(std::vector<engine::gfx::Sprite>{*coin});
    // Added last, because Parts refers to components that must already exist in the tree.
    root->AddComponent<IapPackageView>(Parts{icon, amount, price, buy});
    return root;
}

}  // namespace shop
