#pragma once
// The shop, a full-screen popup on a canvas root "ShopView". Its "Content" holds
// the scroll "scrollRect" whose "content" lists three sections, each a heading
// and its rows: "chestsParent" (the chest row "chestPackageView"), "spinsParent" (the spins ad row
// "spinsAdPackageView", then the purchase rows) and "coinsParent" (the free row
// "coinsFreeIapPackage", the ad row "coinsAdIapPackage", then the purchase rows).
// Above the scroll sits the header with "titleText", the shop's own coins counter
// "coinsView" and the "closeButton" with its tutorial arrow "closeTutorialArrow".
// While the shop tutorial runs, "tutorialOverlay" dims the shop and the free row is
// lifted above it.
#include <memory>

#include "engine/assets/art_kit.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/vertical_layout_group.hpp"
#include "game/collection/shop/iap_package_view.hpp"
#include "game/frame/popups/abstract_popup_view.hpp"
#include "game/gameplay/hud_coins/hud_coins_view.hpp"

namespace shop {

class ShopView final : public popups::AbstractPopupView {
public:
    static constexpr int KSortingOrder = 600;

    struct Parts {
        engine::scene::RectTransform& chestsParent;
        engine::scene::RectTransform& spinsParent;
        engine::scene::RectTransform& coinsParent;
        IapPackageView& chestPackageView;
        IapPackageView& spinsAdPackageView;
        IapPackageView& coinsFreeIapPackage;
        IapPackageView& coinsAdIapPackage;
        hud_coins::HudCoinsView& coinsView;
        engine::scene::Node& tutorialOverlay;
        engine::scene::Canvas& freePackageLift;
        engine::scene::Node& closeTutorialArrow;
        engine::ui::ScrollRect& scrollRect;
        engine::ui::VerticalLayoutGroup& listLayout;
    };

    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art, engine::tween::TweenManager& tweens);

    explicit ShopView(Parts parts) : _parts(parts) {}

    engine::scene::RectTransform& ChestParent() const { return _parts.chestsParent; }
    engine::scene::RectTransform& SpinsParent() const { return _parts.spinsParent; }
    engine::scene::RectTransform& CoinsParent() const { return _parts.coinsParent; }
    IapPackageView& ChestPackageView() const { return _parts.chestPackageView; }
    IapPackageView& SpinsAdPackageView() const { return _parts.spinsAdPackageView; }
    IapPackageView& CoinsFreeIapPackage() const { return _parts.coinsFreeIapPackage; }
    IapPackageView& CoinsAdIapPackage() const { return _parts.coinsAdIapPackage; }
    hud_coins::HudCoinsView& CoinsView() const { return _parts.coinsView; }
    engine::ui::ScrollRect& ScrollRect() const { return _parts.scrollRect; }
    // Lays the sections and the list out now rather than at the next frame.
    void RebuildLayout();

    // The overlay and the free row's lift above it, together.
    void SetTutorialOverlayVisible(bool visible) {
        _parts.tutorialOverlay.SetActive(visible);
        _parts.freePackageLift.overrideSorting = visible;
    }
    void SetCloseTutorialArrowVisible(bool visible) { _parts.closeTutorialArrow.SetActive(visible); }
    void SetChestCategoryVisible(bool visible) { _parts.chestsParent.GetNode().SetActive(visible); }
    void SetSpinsCategoryVisible(bool visible) { _parts.spinsParent.GetNode().SetActive(visible); }
    void SetCoinsCategoryVisible(bool visible) { _parts.coinsParent.GetNode().SetActive(visible); }

private:
    Parts _parts;
};

}  // namespace shop
