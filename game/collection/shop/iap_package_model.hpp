/*
 * Adapts the purchase service to the shop's row interfaces. The template implements the shared
 * part for whichever interface it is given, and the two final classes read the settings and expose
 * the amount under their interface's own name.
 */
#pragma once
// A package the store sells: the catalogue's store id and amount over the purchase
// service. It pays nothing itself: the purchase service grants every completed
// purchase from the catalogue.
#include <string>

#include "game/collection/iap/package_settings.hpp"
#include "game/collection/shop/i_purchase_package_models.hpp"

namespace shop {

template <class Interface>
class IapPackageModel : public Interface {
public:
    const engine::rx::IReadOnlyReactiveProperty<bool>& Initialized() const override { return _iapService.Initialized(); }
    const std::string& StoreId() const override { return _storeId; }
    // The service is asked for a price only once it is initialized, so a caller that wants to show
    // one has to wait for Initialized to turn true.
    std::string LocalizedPrice() const override {
        return _iapService.IsInitialized() ? _iapService.GetLocalizedPrice(_storeId) : std::string();
    }
    void Buy(iap::PurchaseCallback callback) override { _iapService.BuyProductId(_storeId, std::move(callback)); }

protected:
    // The service is kept by reference and must outlive the model.
    IapPackageModel(std::string storeId, uint32_t amount, iap::IIapService& iapService)
        : _storeId(std::move(storeId)), _amount(amount), _iapService(iapService) {}

    uint32_t Amount() const { return _amount; }

private:
    // An own copy, so the reference from StoreId holds for as long as the model, whatever becomes
    // of the settings.
    std::string _storeId;
    uint32_t _amount;
    iap::IIapService& _iapService;
};

class CoinIapPackageModel final : public IapPackageModel<ICoinIapPackageModel> {
public:
    CoinIapPackageModel(const iap::CoinPackageSettings& settings, iap::IIapService& iapService)
        : IapPackageModel(settings.StoreId(), settings.CoinsAmount(), iapService) {}

    uint32_t CoinAmount() const override { return Amount(); }
};

class SpinsIapPackageModel final : public IapPackageModel<ISpinsIapPackageModel> {
public:
    SpinsIapPackageModel(const iap::SpinsPackageSettings& settings, iap::IIapService& iapService)
        : IapPackageModel(settings.StoreId(), settings.SpinsAmount(), iapService) {}

    uint32_t SpinsAmount() const override { return Amount(); }
};

}  // namespace shop
