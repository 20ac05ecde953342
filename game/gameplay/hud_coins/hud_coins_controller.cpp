/*
 * Feeds a coins counter from the resource and shop models and sends its shop clicks to the message
 * broker. The view is reached through a weak pointer in each subscription that updates it, so a
 * value arriving after the view is gone is ignored.
 */
#include "game/gameplay/hud_coins/hud_coins_controller.hpp"

#include <string>

#include "engine/rx/combine_latest.hpp"
#include "game/frame/views/view_parts.hpp"
#include "game/gameplay/core/open_shop_command.hpp"

namespace hud_coins {

HudCoinsController::HudCoinsController(HudCoinsView& view, HudCoinsServices services, lifetime::IDisposer& disposer) {
    services.particleTargetService.RegisterTarget(particles::ParticleTargetType::Coin, view.Transform(), disposer);
    auto weakView = views::WeakOf(view);
    auto& coins = services.resourcesService.BufferedCoins();
    disposer.Add(coins.Subscribe([weakView](uint32_t shown) {
        if (auto live = weakView.lock()) live->SetText(std::to_string(shown));
    }));
    disposer.Add(coins.OnDebuff().Subscribe([weakView](uint32_t) {
        if (auto live = weakView.lock()) live->PunchScale();
    }));
    auto& packages = services.shopPackageModelPool;
    disposer.Add(engine::rx::CombineLatest(packages.CoinAdPackageModel().ShowNotificationBubble().AsObservable(),
                                           packages.SpinsAdPackageModel().ShowNotificationBubble().AsObservable(),
                                           [](bool coins, bool spins) { return coins || spins; })
                     .Subscribe([weakView](bool shown) {
                         if (auto live = weakView.lock()) live->SetNewNotificationBubbleVisible(shown);
                     }));
    auto* shopButton = view.ShopButton();
    // Only the shop button's wiring may follow this return: whatever is added below it is skipped
    // on counters without that button.
    if (!shopButton) return;
    disposer.Add(services.shopModel.ShopUnlocked().AsObservable().Subscribe([weakView](bool unlocked) {
        if (auto live = weakView.lock()) live->SetShopButtonVisible(unlocked);
    }));
    // The services struct is a parameter that ends with the constructor, but its fields are
    // references, so these pointers lead to the services themselves and outlast it.
    disposer.Add(shopButton->OnClick().Subscribe(
        [audio = &services.audioService, broker = &services.messageBroker](engine::rx::Unit) {
            audio->PlayButtonClickSfx();
            broker->Publish(shop::OpenShopCommand{});
        }));
}

}  // namespace hud_coins
