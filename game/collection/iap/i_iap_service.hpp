#pragma once
#include <functional>
#include <string>

#include "engine/rx/reactive_property.hpp"
#include "game/collection/iap/iap_purchase_result.hpp"

namespace iap {

using PurchaseCallback = std::function<void(IapPurchaseResult)>;

// The game's only door to the purchase store.
class IIapService {
public:
    virtual ~IIapService() = default;
    // The store is ready; false until then, never false again.
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& Initialized() const = 0;
    virtual bool IsInitialized() const = 0;
    // Starts a purchase with the busy indicator shown. The callback receives the
    // outcome once, unless a later call for the same product replaces it before the
    // store answers. A completed purchase is paid and saved before the callback
    // runs, whether or not a callback still waits; the callback only announces it.
    virtual void BuyProductId(const std::string& productId, PurchaseCallback purchaseCallback) = 0;
    virtual void RestorePurchases() = 0;
    // The store's price text of the product; empty, with an error logged, for a
    // product the store does not list.
    virtual std::string GetLocalizedPrice(const std::string& storeId) const = 0;
};

}  // namespace iap
