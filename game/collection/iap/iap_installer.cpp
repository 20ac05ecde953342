/*
 * Registers how the purchase objects are built: the transactions file, the store, the grants and
 * the service on top. Each factory resolves what it needs from the context when it runs, so the
 * order of the bindings here does not decide the order of construction.
 */
#include "game/collection/iap/iap_installer.hpp"

#include "engine/di/context.hpp"
#include "engine/di/lazy.hpp"
#include "engine/platform/data_folder.hpp"
#include "game/collection/iap/desktop_store.hpp"
#include "game/collection/iap/iap_service.hpp"

namespace iap {

using engine::di::Context;

void IapInstaller::InstallBindings(Context& context) {
    context
        .Bind<StoreTransactionsFile>([](Context& c) {
            // The path is put together from the data folder, since the store writes transactions
            // while the game runs.
            return std::make_shared<StoreTransactionsFile>(c.Resolve<engine::platform::DataFolder>()->Path() /
                                                           StoreTransactionsFile::KFileName);
        })
        .AsSelf();
    context
        .Bind<DesktopStore>([](Context& c) {
            // The dialog is resolved lazily: the store calls this function on the first purchase
            // that needs it, so no dialog is built at start.
            engine::di::Lazy<DesktopStoreDialogView> dialog(c);
            // The store keeps plain references to the config, file, scheduler and disposer, so
            // those objects must outlive it.
            return std::make_shared<DesktopStore>(*c.Resolve<DesktopStoreConfig>(), *c.Resolve<StoreTransactionsFile>(),
                                                  [dialog] { return dialog.Get(); },
                                                  *c.Resolve<engine::loop::FrameScheduler>(),
                                                  *c.Resolve<lifetime::IDisposer>());
        })
        .As<IStore>();
    context
        .Bind<PurchaseGrants>([](Context& c) {
            return std::make_shared<PurchaseGrants>(*c.Resolve<IIapConfig>(), *c.Resolve<resources::IResourcesService>(),
                                                    *c.Resolve<persistence::ISlotsPersistence>(),
                                                    *c.Resolve<savegame::ISavegameService>());
        })
        .AsSelf();
    context
        .Bind<IapService>([](Context& c) {
            // The service receives the store through IStore, so another store can be bound above
            // without changing this factory.
            return std::make_shared<IapService>(
                *c.Resolve<IStore>(), *c.Resolve<IIapConfig>(),
                IapServiceParts{*c.Resolve<pausing::INetworkConnectionService>(),
                                *c.Resolve<busy::IActivityIndicatorModel>(), *c.Resolve<PurchaseGrants>(),
                                *c.Resolve<engine::rx::MessageBroker>(),
                                *c.Resolve<engine::platform::IPlatformInfo>(), *c.Resolve<lifetime::IDisposer>()});
        })
        .As<IIapService>();
}

}  // namespace iap
