#pragma once
// Every package model of the shop, made once for the whole run. The purchase and
// free-coins packages are the shop's own business (declared in game/collection/shop);
// the ad packages are read below it too, by the coins counters' notification dot
// and the slot machine's spins-for-ad popup.
#include <memory>
#include <vector>

#include "game/gameplay/core/i_coin_ad_package_model.hpp"
#include "game/gameplay/core/i_spins_ad_package_model.hpp"

namespace shop {

class ICoinIapPackageModel;
class ICoinFreePackageModel;
class ISpinsIapPackageModel;

class IShopPackageModelPool {
public:
    virtual ~IShopPackageModelPool() = default;
    // In catalogue order, one per store id.
    virtual const std::vector<std::shared_ptr<ICoinIapPackageModel>>& CoinIapPackages() const = 0;
    virtual ICoinAdPackageModel& CoinAdPackageModel() = 0;
    virtual ICoinFreePackageModel& CoinFreePackageModel() = 0;
    virtual ISpinsAdPackageModel& SpinsAdPackageModel() = 0;
    virtual const std::vector<std::shared_ptr<ISpinsIapPackageModel>>& SpinsIapPackages() const = 0;
};

}  // namespace shop
