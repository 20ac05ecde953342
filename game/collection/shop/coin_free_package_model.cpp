/*
 * Prices the free package from the booster config and, on Buy, pays the coins and advances waiting
 * tutorials.
 */
#include "game/collection/shop/coin_free_package_model.hpp"

namespace shop {

using tutorial::TutorialProgressType;

uint32_t CoinFreePackageModel::CoinAmount() const {
    return _boosterConfig.GetBoosterSettings(boosters::BoosterType::Organize).Cost();
}

void CoinFreePackageModel::Buy() {
    _resourcesService.AddCoins(CoinAmount(), true);
    // The Swap booster never waits in the shop.
    for (auto* progress : {&_tutorialModel.OrganizeBoosterTutorial(), &_tutorialModel.EvolveBoosterTutorial(),
                           &_tutorialModel.CombineBoosterTutorial()}) {
        // Only tutorials waiting at the Shop step move on, so those not started or already
        // finished keep their progress.
        if (progress->Value() == TutorialProgressType::Shop) progress->SetValue(TutorialProgressType::InProgress);
    }
}

}  // namespace shop
