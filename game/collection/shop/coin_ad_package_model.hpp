#pragma once
// A hundred coins for a rewarded ad, at most five times a local day, offered in
// the shop once the Organize booster is mastered. Its notification bubble is up
// from the start of each local day until the shop is next opened, whatever the
// section it opens on.
#include <memory>

#include "engine/rx/message_broker.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/collection/shop/daily_ad_package.hpp"
#include "game/frame/resources/i_resources_service.hpp"
#include "game/frame/savegame/savegame.hpp"
#include "game/gameplay/core/i_coin_ad_package_model.hpp"
#include "game/gameplay/tutorial/i_tutorial_model.hpp"

namespace shop {

class CoinAdPackageModel final : public ICoinAdPackageModel {
public:
    static constexpr uint32_t KCoinAmount = 100;

    CoinAdPackageModel(savegame::AdsSavegame& ads, resources::IResourcesService& resourcesService,
                       tutorial::ITutorialModel& tutorialModel, engine::rx::MessageBroker& messageBroker,
                       const DailyAdPackage::Services& services);

    uint32_t CoinAmount() const override { return KCoinAmount; }
    const engine::rx::IReadOnlyReactiveProperty<bool>& IsAdReady() const override { return _package.IsAdReady(); }
    const engine::rx::IReadOnlyReactiveProperty<bool>& CanWatchAd() const override { return _package.CanWatchAd(); }
    const engine::rx::IReadOnlyReactiveProperty<bool>& ShowNotificationBubble() const override {
        return *_showNotificationBubble;
    }
    const engine::rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const override { return _isUnlocked; }
    void WatchAd(ads::AdCallback callback) override { _package.WatchAd(std::move(callback)); }

private:
    DailyAdPackage _package;
    engine::rx::ReadOnlyReactiveProperty<bool> _isUnlocked;
    engine::rx::ReactiveProperty<bool> _bubble;
    std::unique_ptr<engine::rx::ReadOnlyReactiveProperty<bool>> _showNotificationBubble;
};

}  // namespace shop
