#pragma once
// A purchase store the test answers by hand: it records what the game asked and
// hands the game whatever the test says the store did.
#include <functional>
#include <string>
#include <vector>

#include "game/collection/iap/i_store.hpp"

namespace test_support {

class ScriptableStore final : public iap::IStore {
public:
    void Initialize(std::vector<std::string> consumableProductIds, iap::IStoreListener& listener) override {
        startedWith = std::move(consumableProductIds);
        _listener = &listener;
    }
    std::vector<iap::StoreProduct> Products() const override { return products; }
    void InitiatePurchase(const std::string& productId) override { purchases.push_back(productId); }
    void RestoreTransactions(std::function<void(bool)> callback) override {
        ++restores;
        callback(true);
    }

    bool Started() const { return _listener != nullptr; }
    // The store is ready, selling `products`.
    void Ready() { _listener->OnInitialized(); }
    void FailToStart(iap::InitializationFailureReason reason) { _listener->OnInitializeFailed(reason); }
    iap::PurchaseProcessingResult Pay(const std::string& productId, const std::string& transactionId = "t-1") {
        return _listener->ProcessPurchase({productId, transactionId});
    }
    void Decline(const std::string& productId, iap::PurchaseFailureReason reason) {
        _listener->OnPurchaseFailed(productId, reason);
    }

    std::vector<iap::StoreProduct> products;
    std::vector<std::string> startedWith;
    std::vector<std::string> purchases;
    int restores = 0;

private:
    iap::IStoreListener* _listener = nullptr;
};

}  // namespace test_support
