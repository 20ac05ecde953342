/*
 * Registers how the shop's objects are made: the row factory, the shop model, the two ad packages,
 * the pool and the popup's controller. Each lambda resolves its object's dependencies from the
 * context it is handed. The chain runs from the controller to the pool, from the pool to the ad
 * packages, and from those to the services gathered by AdServices. Most dependencies are passed as
 * plain references, so they have to stay alive as long as the objects built on them.
 */
#include "game/collection/shop/shop_installer.hpp"

#include "engine/di/context.hpp"
#include "engine/platform/app_lifecycle.hpp"
#include "game/collection/shop/coin_ad_package_model.hpp"
#include "game/collection/shop/coin_free_package_model.hpp"
#include "game/collection/shop/shop_controller.hpp"
#include "game/collection/shop/shop_model.hpp"
#include "game/collection/shop/shop_package_model_pool.hpp"
#include "game/collection/shop/spins_ad_package_model.hpp"
#include "game/frame/views/view_bindings.hpp"

namespace shop {

using engine::di::Context;

namespace {

// Dereferences what Resolve returns, so the struct shares no ownership of the services. Only the
// pause stream is held by value. The disposer is the one the given context resolves, and its end
// also ends the daily counting.
DailyAdPackage::Services AdServices(Context& c) {
    return {*c.Resolve<ads::IAdsService>(), *c.Resolve<engine::time::IDeviceClock>(),
            *c.Resolve<engine::loop::FrameScheduler>(), c.Resolve<engine::platform::AppLifecycle>()->OnApplicationPause(),
            *c.Resolve<lifetime::IDisposer>()};
}

}  // namespace

void ShopInstaller::InstallBindings(Context& context) {
    // The id must match the template that IapPackageView::Create stands for, so both use the same
    // constant.
    views::BindViewFactory<IapPackageView>(context, IapPackageView::KTemplateId);
    context
        .Bind<ShopModel>([](Context& c) { return std::make_shared<ShopModel>(*c.Resolve<tutorial::ITutorialModel>()); })
        .As<IShopModel>();
    context
        .Bind<SpinsAdPackageModel>([](Context& c) {
            // Gathered once and passed on field by field, as this constructor takes the services
            // singly; the coin package below takes the struct whole.
            const auto services = AdServices(c);
            return std::make_shared<SpinsAdPackageModel>(c.Resolve<savegame::Savegame>()->Ads,
                                                         *c.Resolve<persistence::ISlotsPersistence>(),
                                                         services.adsService, services.clock, services.scheduler,
                                                         services.appPause, services.disposer);
        })
        .As<ISpinsAdPackageModel>();
    context
        .Bind<CoinAdPackageModel>([](Context& c) {
            // The Ads record is part of the savegame object. The daily counter keeps references to
            // fields of that record, so the savegame has to outlive the package.
            return std::make_shared<CoinAdPackageModel>(
                c.Resolve<savegame::Savegame>()->Ads, *c.Resolve<resources::IResourcesService>(),
                *c.Resolve<tutorial::ITutorialModel>(), *c.Resolve<engine::rx::MessageBroker>(), AdServices(c));
        })
        .As<ICoinAdPackageModel>();
    context
        .Bind<ShopPackageModelPool>([](Context& c) {
            // Made here without a binding of its own, and moved into the pool, which is how the
            // rest of the shop reaches it.
            auto coinFree = std::make_shared<CoinFreePackageModel>(*c.Resolve<tutorial::ITutorialModel>(),
                                                                   *c.Resolve<boosters::IBoosterConfig>(),
                                                                   *c.Resolve<resources::IResourcesService>());
            // The ad packages go in as shared pointers under their interfaces, so the pool gets
            // the bound packages and not second ones with counters of their own.
            return std::make_shared<ShopPackageModelPool>(*c.Resolve<iap::IIapConfig>(), *c.Resolve<iap::IIapService>(),
                                                          c.Resolve<ISpinsAdPackageModel>(), std::move(coinFree),
                                                          c.Resolve<ICoinAdPackageModel>());
        })
        .As<IShopPackageModelPool>();
    context.Bind<ShopController>([](Context& c) {
        // ShopServices is filled by position, so these arguments must keep the order of its
        // fields. The controller hears open commands only once its Initialize has run.
        return std::make_shared<ShopController>(
            popups::PopupParts<ShopView>::Resolve(c),
            ShopServices{*c.Resolve<controls::OverlayCameraView>(), *c.Resolve<IShopPackageModelPool>(),
                         *c.Resolve<views::IViewFactory<IapPackageView>>(), *c.Resolve<iap::IIapConfig>(),
                         *c.Resolve<engine::assets::ArtKit>(), *c.Resolve<wallpapers::IChestModel>(),
                         *c.Resolve<resources::IResourcesService>(), *c.Resolve<hud_coins::HudCoinsController::Factory>(),
                         *c.Resolve<tutorial::ITutorialModel>(), *c.Resolve<savegame::ISavegameService>(),
                         *c.Resolve<engine::rx::MessageBroker>()});
    });
}

}  // namespace shop
