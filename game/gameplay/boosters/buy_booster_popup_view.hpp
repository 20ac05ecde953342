#pragma once
// The buy-booster popup, a canvas root "BuyBoosterPopupView" with the popup frame:
// in "Content" the booster's "boosterName", "boosterIcon" and "boosterDescription",
// the "buyButton" whose label is the price "boosterPrice", the "checkmarkImage"
// shown over it once bought, and the framework's close button "closeButton".
#include <memory>
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/gfx/sprite.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/frame/popups/abstract_popup_view.hpp"

namespace boosters {

class BuyBoosterPopupView final : public popups::AbstractPopupView {
public:
    static constexpr int KSortingOrder = 600;

    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art);

    engine::ui::Button* BuyButton() const { return _buyButton.lock().get(); }
    void SetBoosterIcon(const engine::gfx::Sprite& sprite);
    void SetBoosterName(std::string name);
    void SetBoosterDescription(std::string description);
    void SetBoosterPrice(std::string price);
    void SetCloseButtonVisible(bool visible);
    // The checkmark and the price take turns.
    void SetCheckmarkVisible(bool visible);
    // Fades the checkmark in from five times its size to 1.2 in 0.5 s, on unscaled time.
    engine::tween::Sequence AnimateCheckmark(engine::tween::TweenManager& tweens);

private:
    std::weak_ptr<engine::ui::Button> _buyButton;
    std::weak_ptr<engine::ui::Image> _boosterIcon;
    std::weak_ptr<engine::ui::Text> _boosterName;
    std::weak_ptr<engine::ui::Text> _boosterDescription;
    std::weak_ptr<engine::ui::Text> _boosterPrice;
    std::weak_ptr<engine::ui::Image> _checkmarkImage;
};

}  // namespace boosters
