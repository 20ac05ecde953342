#pragma once
// The shop popup, opened by every OpenShopCommand: with a category of Chest, Spin
// or Coin it first jumps, without visible scrolling, to that section; without one
// it opens where the player left it. Built at the first opening and kept: its rows
// (the ad and free rows placed in it, a purchase row per package of the pool after
// them), its own coins counter, and the tutorial's looks: the overlay while the
// shop tutorial runs, the close button's arrow while the Organize booster waits to
// be used, the chest section once the wallpapers tutorial is finished and the
// spins section once the slots tutorial is finished.
#include "engine/assets/art_kit.hpp"
#include "engine/di/initializable.hpp"
#include "engine/rx/message_broker.hpp"
#include "game/collection/iap/i_iap_config.hpp"
#include "game/collection/shop/package_rows.hpp"
#include "game/collection/shop/shop_view.hpp"
#include "game/frame/controls/overlay_camera_view.hpp"
#include "game/frame/popups/abstract_popup_controller.hpp"
#include "game/gameplay/core/i_shop_package_model_pool.hpp"
#include "game/gameplay/core/open_shop_command.hpp"
#include "game/gameplay/hud_coins/hud_coins_controller.hpp"
#include "game/gameplay/tutorial/i_tutorial_model.hpp"

namespace shop {

// What the shop builds its rows and counter from.
struct ShopServices {
    const controls::OverlayCameraView& overlayCameraView;
    IShopPackageModelPool& packages;
    views::IViewFactory<IapPackageView>& rows;
    const iap::IIapConfig& iapConfig;
    engine::assets::ArtKit& art;
    wallpapers::IChestModel& chest;
    const resources::IResourcesService& resources;
    const hud_coins::HudCoinsController::Factory& hudCoinsFactory;
    tutorial::ITutorialModel& tutorialModel;
    savegame::ISavegameService& savegameService;
    engine::rx::MessageBroker& messageBroker;
};

class ShopController final : public popups::AbstractPopupController<ShopView>, public engine::di::IInitializable {
public:
    ShopController(popups::PopupParts<ShopView> parts, ShopServices services);

    void Initialize() override;

private:
    void OnOpenEvent(const OpenShopCommand& command);
    void InitializeView() override;
    void BindVisible(const engine::rx::IReadOnlyReactiveProperty<tutorial::TutorialProgressType>& progress,
                     tutorial::TutorialProgressType shownIn, void (ShopView::*setVisible)(bool));

    ShopServices _services;
};

}  // namespace shop
