#pragma once
// Makes every package model once: the spins ad, free-coins and coin ad packages,
// then a purchase package per store id of the catalogue, spins first, each list in
// catalogue order; a later entry with an id already seen takes the earlier one's
// place.
#include <memory>
#include <vector>

#include "game/collection/iap/i_iap_config.hpp"
#include "game/collection/iap/i_iap_service.hpp"
#include "game/collection/shop/i_purchase_package_models.hpp"
#include "game/gameplay/core/i_shop_package_model_pool.hpp"

namespace shop {

class ShopPackageModelPool final : public IShopPackageModelPool {
public:
    ShopPackageModelPool(const iap::IIapConfig& config, iap::IIapService& iapService,
                         std::shared_ptr<ISpinsAdPackageModel> spinsAdPackageModel,
                         std::shared_ptr<ICoinFreePackageModel> coinFreePackageModel,
                         std::shared_ptr<ICoinAdPackageModel> coinAdPackageModel);

    const std::vector<std::shared_ptr<ICoinIapPackageModel>>& CoinIapPackages() const override { return _coinIapPackages; }
    ICoinAdPackageModel& CoinAdPackageModel() override { return *_coinAdPackageModel; }
    ICoinFreePackageModel& CoinFreePackageModel() override { return *_coinFreePackageModel; }
    ISpinsAdPackageModel& SpinsAdPackageModel() override { return *_spinsAdPackageModel; }
    const std::vector<std::shared_ptr<ISpinsIapPackageModel>>& SpinsIapPackages() const override {
        return _spinsIapPackages;
    }

private:
    std::shared_ptr<ISpinsAdPackageModel> _spinsAdPackageModel;
    std::shared_ptr<ICoinFreePackageModel> _coinFreePackageModel;
    std::shared_ptr<ICoinAdPackageModel> _coinAdPackageModel;
    std::vector<std::shared_ptr<ISpinsIapPackageModel>> _spinsIapPackages;
    std::vector<std::shared_ptr<ICoinIapPackageModel>> _coinIapPackages;
};

}  // namespace shop
