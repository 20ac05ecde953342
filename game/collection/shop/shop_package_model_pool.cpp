/*
 * Builds the purchase models from the catalogue and stores them beside the three ready-made ad and
 * free models. All the work happens in the constructor; the getters in the header then only hand
 * out what was stored.
 */
#include "game/collection/shop/shop_package_model_pool.hpp"

#include <algorithm>

#include "game/collection/shop/iap_package_model.hpp"

namespace shop {

namespace {

// One model per store id, in the order the ids first appear; the later entry wins.
template <class Model, class Interface, class Settings>
std::vector<std::shared_ptr<Interface>> ModelsOf(const std::vector<Settings>& packages, iap::IIapService& iapService) {
    std::vector<std::shared_ptr<Interface>> models;
    for (const auto& settings : packages) {
        auto model = std::make_shared<Model>(settings, iapService);
        const auto same = std::ranges::find(models, settings.StoreId(),
                                            [](const std::shared_ptr<Interface>& m) { return m->StoreId(); });
        // Replacing in place keeps the position of the first entry: ids a, b, a end as the list a,
        // b, with a's model built from the third entry.
        if (same == models.end()) {
            models.push_back(std::move(model));
        } else {
            *same = std::move(model);
        }
    }
    return models;
}

}  // namespace

// The three shared pointers must not be null, because the getters dereference them unchecked.
// Members initialise in the order the header declares them, so reordering them there also changes
// the order in which the models are made.
ShopPackageModelPool::ShopPackageModelPool(const iap::IIapConfig& config, iap::IIapService& iapService,
                                           std::shared_ptr<ISpinsAdPackageModel> spinsAdPackageModel,
                                           std::shared_ptr<ICoinFreePackageModel> coinFreePackageModel,
                                           std::shared_ptr<ICoinAdPackageModel> coinAdPackageModel)
    : _spinsAdPackageModel(std::move(spinsAdPackageModel)),
      _coinFreePackageModel(std::move(coinFreePackageModel)),
      _coinAdPackageModel(std::move(coinAdPackageModel)),
      _spinsIapPackages(ModelsOf<SpinsIapPackageModel, ISpinsIapPackageModel>(config.SpinsPackages(), iapService)),
      _coinIapPackages(ModelsOf<CoinIapPackageModel, ICoinIapPackageModel>(config.CoinPackages(), iapService)) {}

}  // namespace shop
