#pragma once
// The shop's packages that cost no ad: the coin and spins packages sold by the
// store, and the free coins of the shop tutorial.
#include <cstdint>
#include <string>

#include "engine/rx/reactive_property.hpp"
#include "game/collection/iap/i_iap_service.hpp"

namespace shop {

class IIapPackageModel {
public:
    virtual ~IIapPackageModel() = default;
    // The store is ready to sell it.
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& Initialized() const = 0;
    virtual const std::string& StoreId() const = 0;
    // The store's price text; empty until the store is ready.
    virtual std::string LocalizedPrice() const = 0;
    // A completed purchase is paid by the store's purchase handler before the
    // callback hears of it; the callback only announces it.
    virtual void Buy(iap::PurchaseCallback callback) = 0;
};

class ICoinIapPackageModel : public IIapPackageModel {
public:
    virtual uint32_t CoinAmount() const = 0;
};

class ISpinsIapPackageModel : public IIapPackageModel {
public:
    virtual uint32_t SpinsAmount() const = 0;
};

class ICoinFreePackageModel {
public:
    virtual ~ICoinFreePackageModel() = default;
    // Offered while the shop tutorial runs.
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& IsActive() const = 0;
    // What the Organize booster costs, read at each use.
    virtual uint32_t CoinAmount() const = 0;
    // Pays the coins, held back on the counter, and moves the booster tutorials
    // waiting in the shop on to their booster.
    virtual void Buy() = 0;
};

}  // namespace shop
