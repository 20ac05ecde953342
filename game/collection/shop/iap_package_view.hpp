/*
 * Gives the row wiring a small surface over a finished node tree: Create builds the tree once, and
 * from then on changes go through the setters and the button.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/gfx/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace shop {

// One package row of the shop, root "IapPackageView" (purchase rows are renamed
// after their store id): the "icon", the amount "coinAmountText" and the
// "buyButton" showing the price "priceText".
class IapPackageView final : public engine::scene::Component {
public:
    static constexpr const char* KTemplateId = "IapPackageView";
    static constexpr float KWidth = 900;
    static constexpr float KHeight = 200;

    // References, not pointers: a view cannot exist without all four parts, and they stay valid
    // only while the row's tree does.
    struct Parts {
        engine::ui::Image& icon;
        engine::ui::Text& coinAmountText;
        engine::ui::Text& priceText;
        engine::ui::Button& buyButton;
    };

    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art);

    explicit IapPackageView(Parts parts) : _parts(parts) {}

    // Switches the whole root node, so every part of the row goes with it.
    void SetVisible(bool visible) { GetNode().SetActive(visible); }
    bool Visible() const { return GetNode().ActiveSelf(); }
    void SetIcon(engine::gfx::Sprite sprite) { _parts.icon.sprite = std::move(sprite); }
    void SetAmount(std::string text) { _parts.coinAmountText.SetText(std::move(text)); }
    void SetPrice(std::string text) { _parts.priceText.SetText(std::move(text)); }
    // Lets the purchase row tell whether its placeholder is still shown.
    const engine::ui::Text& Price() const { return _parts.priceText; }
    const engine::ui::Text& Amount() const { return _parts.coinAmountText; }
    // Const, yet the button it returns can be changed, as the rows do with interactable.
    engine::ui::Button& BuyButton() const { return _parts.buyButton; }

private:
    Parts _parts;
};

}  // namespace shop
