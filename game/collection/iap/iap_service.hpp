#pragma once
// The purchase store behind IIapService. It starts the store once the device is
// first online, with every spins and then every coin package of the catalogue as a
// consumable product (an id listed twice is registered once), runs one purchase at
// a time per product with the busy indicator up, and answers each purchase's
// caller. Every transaction the store reports as paid is granted from the
// catalogue and saved before anyone is told: the waiting caller announces it, and
// a purchase nobody waits for (one left unfinished by an earlier run, or one whose
// caller was replaced) is announced here. A paid product the catalogue does not
// sell is kept pending at the store, not finished, so it is not lost.
#include <map>
#include <string>
#include <vector>

#include "engine/di/initializable.hpp"
#include "engine/platform/i_platform_info.hpp"
#include "engine/rx/message_broker.hpp"
#include "game/collection/iap/i_iap_config.hpp"
#include "game/collection/iap/i_iap_service.hpp"
#include "game/collection/iap/i_store.hpp"
#include "game/collection/iap/purchase_grants.hpp"
#include "game/frame/busy/i_activity_indicator_model.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/pause/i_network_connection_service.hpp"

namespace iap {

// What the service works with besides the store and the catalogue.
struct IapServiceParts {
    pausing::INetworkConnectionService& networkConnectionService;
    busy::IActivityIndicatorModel& activityIndicatorModel;
    PurchaseGrants& grants;
    engine::rx::MessageBroker& messageBroker;
    const engine::platform::IPlatformInfo& platformInfo;
    lifetime::IDisposer& disposer;
};

class IapService final : public IIapService, public engine::di::IInitializable, private IStoreListener {
public:
    IapService(IStore& store, const IIapConfig& config, IapServiceParts parts);

    void Initialize() override;

    const engine::rx::IReadOnlyReactiveProperty<bool>& Initialized() const override { return _initialized; }
    bool IsInitialized() const override { return _initialized.Value(); }
    void BuyProductId(const std::string& productId, PurchaseCallback purchaseCallback) override;
    void RestorePurchases() override;
    std::string GetLocalizedPrice(const std::string& storeId) const override;

private:
    void InitializePurchasing();
    // Whether a caller was waiting for the product; only then is the busy indicator
    // taken down.
    bool InvokePurchaseCallback(const std::string& productId, IapPurchaseResult result);

    void OnInitialized() override;
    void OnInitializeFailed(InitializationFailureReason reason) override;
    PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) override;
    void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) override;

    IStore& _store;
    const IIapConfig& _config;
    IapServiceParts _parts;
    engine::rx::ReactiveProperty<bool> _initialized{false};
    std::map<std::string, PurchaseCallback> _purchaseCallbacks;
    std::map<std::string, StoreProduct> _products;
    bool _started = false;
};

}  // namespace iap
