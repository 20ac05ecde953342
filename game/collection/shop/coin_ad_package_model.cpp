/*
 * Joins a daily ad package with a coin reward, an unlock flag and a notification bubble. The
 * package does the counting and calls the reward lambda; the flag follows the Organize booster's
 * tutorial. The visible bubble is the unlock flag and the raised state of _bubble combined, so a
 * raised bubble stays unseen until the unlock.
 */
#include "game/collection/shop/coin_ad_package_model.hpp"

#include "engine/rx/combine_latest.hpp"
#include "game/gameplay/core/open_shop_command.hpp"

namespace shop {

using tutorial::TutorialProgressType;

CoinAdPackageModel::CoinAdPackageModel(savegame::AdsSavegame& ads, resources::IResourcesService& resourcesService,
                                       tutorial::ITutorialModel& tutorialModel,
                                       engine::rx::MessageBroker& messageBroker,
                                       const DailyAdPackage::Services& services)
    : _package(ads.CoinPackageLastRewardedDateTime, ads.CoinPackageAdsWatched, ads::AdPlacement::ExtraCoinsForAd,
               [&resourcesService] { resourcesService.AddCoins(KCoinAmount, true); }, services),
      _isUnlocked(engine::rx::Select(tutorialModel.OrganizeBoosterTutorial(),
                                     [](TutorialProgressType type) { return type == TutorialProgressType::Finished; })),
      // Down only for a day already at its limit.
      _bubble(_package.CanWatchAd().Value()) {
    _showNotificationBubble = std::make_unique<engine::rx::ReadOnlyReactiveProperty<bool>>(
        engine::rx::CombineLatest(_isUnlocked.AsObservable(), _bubble.AsObservable(),
                                  [](bool unlocked, bool bubble) { return unlocked && bubble; })
            .DistinctUntilChanged());
    services.disposer.Add(_package.DayStarted().Subscribe([this](engine::rx::Unit) { _bubble.SetValue(true); }));
    services.disposer.Add(messageBroker.Receive<OpenShopCommand>().Subscribe([this](const OpenShopCommand&) {
        // Only a bubble the player could see is lowered. Opening the shop while the package is
        // locked leaves it raised, so it appears at the unlock.
        if (_showNotificationBubble->Value()) _bubble.SetValue(false);
    }));
}

}  // namespace shop
