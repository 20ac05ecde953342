/*
 * Declares a package that stores no state of its own and answers from the tutorial model and the
 * booster config.
 */
#pragma once
// The shop tutorial's free coins: exactly the price of the first Organize booster.
#include "game/collection/shop/i_purchase_package_models.hpp"
#include "game/frame/resources/i_resources_service.hpp"
#include "game/gameplay/boosters/i_booster_config.hpp"
#include "game/gameplay/tutorial/i_tutorial_model.hpp"

namespace shop {

class CoinFreePackageModel final : public ICoinFreePackageModel {
public:
    CoinFreePackageModel(tutorial::ITutorialModel& tutorialModel, const boosters::IBoosterConfig& boosterConfig,
                         resources::IResourcesService& resourcesService)
        : _tutorialModel(tutorialModel), _boosterConfig(boosterConfig), _resourcesService(resourcesService) {}

    // This is the tutorial model's own property, so subscribers follow the tutorial directly.
    const engine::rx::IReadOnlyReactiveProperty<bool>& IsActive() const override {
        return _tutorialModel.ShopTutorialActive();
    }
    // Worked out on each call from the config, and Buy grants this same value, so the amount shown
    // and paid agree.
    uint32_t CoinAmount() const override;
    void Buy() override;

private:
    tutorial::ITutorialModel& _tutorialModel;
    const boosters::IBoosterConfig& _boosterConfig;
    resources::IResourcesService& _resourcesService;
};

}  // namespace shop
