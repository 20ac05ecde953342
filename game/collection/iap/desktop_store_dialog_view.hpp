#pragma once
#include <memory>
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace iap {

// The desktop store's confirm dialog: the product's "titleText" and "priceText",
// and the choices "buyButton", "cancelButton" and "failButton" (a payment the
// store declines).
class DesktopStoreDialogView final : public engine::scene::Component {
public:
    // Root "DesktopStoreDialogView" on a canvas above the busy indicator, below an ad.
    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art);

    engine::ui::Button& BuyButton() const { return *_buyButton.lock(); }
    engine::ui::Button& CancelButton() const { return *_cancelButton.lock(); }
    engine::ui::Button& FailButton() const { return *_failButton.lock(); }
    void SetProduct(std::string title, std::string price);
    void SetVisible(bool visible) { GetNode().SetActive(visible); }
    bool Visible() const { return GetNode().ActiveSelf(); }

private:
    std::weak_ptr<engine::ui::Text> _titleText;
    std::weak_ptr<engine::ui::Text> _priceText;
    std::weak_ptr<engine::ui::Button> _buyButton;
    std::weak_ptr<engine::ui::Button> _cancelButton;
    std::weak_ptr<engine::ui::Button> _failButton;
};

}  // namespace iap
