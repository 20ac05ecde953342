/*
 * Matches the store's reports with the callers waiting for them. The first online signal starts
 * the store with the catalogue's ids, and its success report fills the product map and then raises
 * the initialized flag, which both buying and restoring check. A purchase parks its callback under
 * the product id together with one hold on the busy indicator. The store's later report of a paid
 * or failed purchase takes both away again, and a paid one goes through the grants first.
 */
#include "game/collection/iap/iap_service.hpp"

#include <algorithm>

#include "engine/platform/log.hpp"

namespace iap {

using engine::platform::Log;

namespace {

// Each spins and then each coin package's id, in catalogue order, once.
std::vector<std::string> ProductIds(const IIapConfig& config) {
    // The linear search keeps first-seen order, which a set would lose: spins ids a, b and coin
    // ids b, c give a, b, c.
    std::vector<std::string> ids;
    const auto add = [&ids](const std::string& id) {
        if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
    };
    for (const auto& package : config.SpinsPackages()) add(package.StoreId());
    for (const auto& package : config.CoinPackages()) add(package.StoreId());
    return ids;
}

std::string_view PlatformName(engine::platform::RuntimePlatform platform) {
    switch (platform) {
        case engine::platform::RuntimePlatform::Android: return "Android";
        case engine::platform::RuntimePlatform::IPhone: return "IPhonePlayer";
        case engine::platform::RuntimePlatform::Desktop: return "Desktop";
    }
    return "Unknown";
}

}  // namespace

IapService::IapService(IStore& store, const IIapConfig& config, IapServiceParts parts)
    : _store(store), _config(config), _parts(parts) {}

void IapService::Initialize() {
    // The first connection starts the store; later losses and returns change nothing.
    _parts.disposer.Add(_parts.networkConnectionService.IsConnected()
                            .AsObservable()
                            .Where([](bool connected) { return connected; })
                            .First()
                            .Subscribe([this](bool) { InitializePurchasing(); }));
}

void IapService::InitializePurchasing() {
    if (_started) return;
    // Set before the store is called, so a nested call made while the store initializes stops at
    // the guard above.
    _started = true;
    _store.Initialize(ProductIds(_config), *this);
}

void IapService::OnInitialized() {
    Log::Info("Iap Service Initialized");
    // The map is filled before the flag is raised, because whoever reacts to the flag may ask for
    // a price or buy at once.
    for (auto& product : _store.Products()) _products.insert_or_assign(product.id, product);
    _initialized.SetValue(true);
}

void IapService::OnInitializeFailed(InitializationFailureReason reason) {
    // The initialized flag stays false here, so a purchase attempted afterwards is answered with
    // Failed.
    Log::Error(std::string("Iap Store Initialization Failed. InitializationFailureReason:") +
               std::string(NameOf(reason)));
}

// The price is an empty string for an unknown id, and for every id until the store has delivered
// its products.
std::string IapService::GetLocalizedPrice(const std::string& storeId) const {
    const auto found = _products.find(storeId);
    if (found != _products.end()) return found->second.localizedPrice;
    Log::Error("Product " + storeId + " does not exist");
    return {};
}

void IapService::BuyProductId(const std::string& productId, PurchaseCallback purchaseCallback) {
    // One busy holder per waiting product: a replaced callback hands its holder on.
    if (!_purchaseCallbacks.contains(productId)) _parts.activityIndicatorModel.Show(busy::ActivityIndicatorType::Loading);
    // Stored before any check or store call: a refusal below is delivered through this map, and a
    // store that answers inside InitiatePurchase must already find the entry.
    _purchaseCallbacks.insert_or_assign(productId, std::move(purchaseCallback));
    if (IsInitialized()) {
        const auto found = _products.find(productId);
        if (found != _products.end() && found->second.availableToPurchase) {
            Log::Info("Purchasing product: '" + productId + "'");
            _store.InitiatePurchase(productId);
            // The callback and its busy holder stay in place until ProcessPurchase or
            // OnPurchaseFailed reports this product.
            return;
        }
        Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    } else {
        Log::Error("BuyProductID FAIL. Iap Service not initialized.");
    }
    // Both refusals end here, so the caller is answered before this method returns and the holder
    // taken above is released.
    InvokePurchaseCallback(productId, IapPurchaseResult::Failed);
}

bool IapService::InvokePurchaseCallback(const std::string& productId, IapPurchaseResult result) {
    const auto found = _purchaseCallbacks.find(productId);
    if (found == _purchaseCallbacks.end()) return false;
    // Moved out and erased before it runs, so a callback that buys the same product again adds a
    // fresh entry that this call does not remove.
    auto callback = std::move(found->second);
    _purchaseCallbacks.erase(found);
    _parts.activityIndicatorModel.Hide();
    // An empty callback still releases its entry and holder, but counts as nobody waiting, so
    // ProcessPurchase publishes the announcement itself.
    if (!callback) return false;
    callback(result);
    return true;
}

PurchaseProcessingResult IapService::ProcessPurchase(const StorePurchase& purchase) {
    const auto announcement = _parts.grants.Grant(purchase.productId);
    if (!announcement) {
        Log::Error("Purchase " + purchase.transactionId + " of " + purchase.productId +
                   " is not in the catalogue; it stays pending at the store");
        return PurchaseProcessingResult::Pending;
    }
    if (!InvokePurchaseCallback(purchase.productId, IapPurchaseResult::Complete)) {
        _parts.messageBroker.Publish(*announcement);
    }
    return PurchaseProcessingResult::Complete;
}

// Each reason becomes the same Failed for the caller and survives only in the log. With nobody
// waiting, the log line is the only effect.
void IapService::OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) {
    Log::Info("OnPurchaseFailed: FAIL. Product: '" + productId + "', PurchaseFailureReason: " +
              std::string(NameOf(reason)));
    InvokePurchaseCallback(productId, IapPurchaseResult::Failed);
}

void IapService::RestorePurchases() {
    if (!IsInitialized()) {
        Log::Error("RestorePurchases FAIL. Iap Service not initialized.");
        return;
    }
    const auto platform = _parts.platformInfo.Platform();
    if (platform != engine::platform::RuntimePlatform::IPhone) {
        Log::Error("RestorePurchases FAIL. Not supported on this platform. Current = " +
                   std::string(PlatformName(platform)));
        return;
    }
    Log::Info("RestorePurchases started ...");
    // The result is only logged, and the callback captures nothing, so it does not depend on this
    // service still existing.
    _store.RestoreTransactions([](bool result) {
        Log::Info(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
                  ". If no further messages, no purchases available to restore.");
    });
}

}  // namespace iap
