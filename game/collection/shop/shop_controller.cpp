/*
 * Works in two stages. Initialize sets up what has to work before the popup is ever shown: the
 * tutorial's hold on the board and the listener for open commands. InitializeView then fills the
 * view with rows, the coins counter and the tutorial's looks. Both stages hang their subscriptions
 * on the controller's disposer, so the wiring lasts across openings and closings. An open command
 * positions the scroll first and opens the popup last.
 */
#include "game/collection/shop/shop_controller.hpp"

#include <fmt/format.h>

#include "engine/rx/disposable.hpp"
#include "game/frame/tweens/scroll_tweens.hpp"

namespace shop {

using rewards::ItemReceivedEvent;
using rewards::ItemSource;
using rewards::ItemType;
using tutorial::TutorialProgressType;

ShopController::ShopController(popups::PopupParts<ShopView> parts, ShopServices services)
    : AbstractPopupController(std::move(parts)), _services(services) {}

void ShopController::Initialize() {
    // The shop's free coins move the Organize booster's tutorial on, so while the shop
    // exists that tutorial's shop step holds the board. The next step is the booster
    // button's, which holds the board only while the player can take the booster.
    auto& tutorial = _services.tutorialModel;
    // Holds at most one registration: setting a new value disposes the one before, so the null set
    // at any step other than Shop lets the board go. The disposer owns it too, which releases the
    // hold if the scope ends during the Shop step.
    auto presenting = std::make_shared<engine::rx::SerialDisposable>();
    Disposer().Add(presenting);
    Disposer().Add(tutorial.OrganizeBoosterTutorial().Subscribe([&tutorial, presenting](TutorialProgressType step) {
        presenting->Set(step == TutorialProgressType::Shop ? tutorial.RegisterPresenter(tutorial.OrganizeBoosterTutorial())
                                                           : nullptr);
    }));
    Disposer().Add(_services.messageBroker.Receive<OpenShopCommand>().Subscribe(
        [this](const OpenShopCommand& command) { OnOpenEvent(command); }));
}

void ShopController::OnOpenEvent(const OpenShopCommand& command) {
    // Without a category the view is not touched, so the scroll position stays as it was.
    if (command.CategoryType) {
        auto& view = View();
        engine::scene::RectTransform* section = nullptr;
        // A type with no section of its own leaves the pointer null, and the popup still opens,
        // just without a jump.
        switch (*command.CategoryType) {
            case ItemType::Chest: section = &view.ChestParent(); break;
            case ItemType::Spin: section = &view.SpinsParent(); break;
            case ItemType::Coin: section = &view.CoinsParent(); break;
            default: break;
        }
        if (section) {
            // The rows placed since the last frame are laid out before the jump.
            view.RebuildLayout();
            // Done before OpenPopup, so the popup appears already at the section.
            tweens::DOScrollToChildVertical(view.ScrollRect(), *section, 0, 0).SetUnscaled(true);
        }
    }
    OpenPopup();
}

void ShopController::InitializeView() {
    auto& view = View();
    DrawThroughOverlayCamera(_services.overlayCameraView);
    // A bundle of references that each binding copies; every row shares the controller's disposer.
    const PackageRowServices rows{AudioService(), _services.savegameService, _services.messageBroker, Disposer()};
    auto& tutorial = _services.tutorialModel;
    BindChestRow(view.ChestPackageView(), {_services.chest, _services.resources, tutorial.WallpapersTutorial()}, rows);
    auto& packages = _services.packages;
    auto& spinsAd = packages.SpinsAdPackageModel();
    // The amount is read once, for both the label and the announcement: 3 spins give "x3" and an
    // event for 3. A later change of the amount would not reach this row.
    BindAdPackageRow(view.SpinsAdPackageView(), RowModelOf(spinsAd), fmt::format("x{}", spinsAd.SpinsAmount()),
                     ItemReceivedEvent::Spins(ItemSource::Ads, spinsAd.SpinsAmount()), rows);
    // Art that is not found gives an empty sprite, and the row is still built.
    const auto sprite = [this](const engine::assets::AssetReference& reference) {
        return _services.art.Sprite(reference.Id()).value_or(engine::gfx::Sprite{});
    };
    // Rows are appended in the pool's order, which is therefore the order on screen. Each row
    // keeps a plain reference to its model, so the pool has to hold the packages for as long as
    // the rows are wired.
    for (const auto& model : packages.SpinsIapPackages()) {
        AddPurchaseRow(_services.rows, *model,
                       {view.SpinsParent(), sprite(_services.iapConfig.SpinPackageSprite()), model->SpinsAmount(),
                        ItemReceivedEvent::Spins(ItemSource::Iap, model->SpinsAmount())},
                       rows);
    }
    BindFreePackageRow(view.CoinsFreeIapPackage(), packages.CoinFreePackageModel(), rows);
    auto& coinAd = packages.CoinAdPackageModel();
    BindAdPackageRow(view.CoinsAdIapPackage(), RowModelOf(coinAd), std::to_string(coinAd.CoinAmount()),
                     ItemReceivedEvent::Coin(ItemSource::Ads, coinAd.CoinAmount()), rows);
    for (const auto& model : packages.CoinIapPackages()) {
        AddPurchaseRow(_services.rows, *model,
                       {view.CoinsParent(), sprite(_services.iapConfig.CoinPackageSprite()), model->CoinAmount(),
                        ItemReceivedEvent::Coin(ItemSource::Iap, model->CoinAmount())},
                       rows);
    }
    _services.hudCoinsFactory.Create(view.CoinsView(), Disposer());

    // Captures the view by plain reference, unlike the rows' weak pointers, so the view must live
    // until the disposer ends the subscription. The same goes for BindVisible.
    Disposer().Add(tutorial.ShopTutorialActive().AsObservable().Subscribe(
        [&view](bool active) { view.SetTutorialOverlayVisible(active); }));
    // The arrow shows in one step only: Shop gives false, InProgress true, Finished false again.
    BindVisible(tutorial.OrganizeBoosterTutorial(), TutorialProgressType::InProgress,
                &ShopView::SetCloseTutorialArrowVisible);
    BindVisible(tutorial.WallpapersTutorial(), TutorialProgressType::Finished, &ShopView::SetChestCategoryVisible);
    BindVisible(tutorial.SlotsTutorial(), TutorialProgressType::Finished, &ShopView::SetSpinsCategoryVisible);
    // The coins section depends on no tutorial.
    view.SetCoinsCategoryVisible(true);
}

// Tests for equality, not for having reached a step, so whatever is bound to a middle step hides
// again once the tutorial moves past it.
void ShopController::BindVisible(const engine::rx::IReadOnlyReactiveProperty<TutorialProgressType>& progress,
                                 TutorialProgressType shownIn, void (ShopView::*setVisible)(bool)) {
    Disposer().Add(progress.AsObservable().Subscribe(
        [view = &View(), shownIn, setVisible](TutorialProgressType type) { (view->*setVisible)(type == shownIn); }));
}

}  // namespace shop
