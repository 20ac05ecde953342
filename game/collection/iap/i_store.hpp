#pragma once
// The platform's purchase store as the game uses it: started once with the
// consumable products of the catalogue, it lists them with their localised prices,
// runs purchases, hands every paid transaction to its listener (also those left
// unfinished by an earlier run, after it has started), and restores transactions
// on request. A transaction the listener reports as complete is finished and never
// handed over again; one it keeps pending comes back at the next start.
// Implementations answer on the main loop, in a later frame than the call.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace iap {

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

enum class PurchaseProcessingResult { Complete, Pending };

std::string_view NameOf(InitializationFailureReason reason);
std::string_view NameOf(PurchaseFailureReason reason);

struct StoreProduct {
    std::string id;
    std::string localizedPrice;
    bool availableToPurchase = true;
};

struct StorePurchase {
    std::string productId;
    std::string transactionId;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) = 0;
};

class IStore {
public:
    virtual ~IStore() = default;
    // The listener must outlive the store's answers.
    virtual void Initialize(std::vector<std::string> consumableProductIds, IStoreListener& listener) = 0;
    // The products the store sells of those it was started with; empty before it has started.
    virtual std::vector<StoreProduct> Products() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // The callback tells whether the request reached the store; restored
    // transactions arrive through ProcessPurchase.
    virtual void RestoreTransactions(std::function<void(bool)> callback) = 0;
};

}  // namespace iap
