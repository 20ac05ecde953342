#include "game/gameplay/hud_coins/hud_coins_controller.hpp"

#include <string>

#include "game/frame/views/view_parts.hpp"

namespace hud_coins {

HudCoinsController::HudCoinsController(HudCoinsView& view, resources::IResourcesService& resourcesService,
                                       particles::IParticleTargetService& particleTargetService,
                                       lifetime::IDisposer& disposer) {
    particleTargetService.RegisterTarget(particles::ParticleTargetType::Coin, view.Transform(), disposer);
    auto weakView = views::WeakOf(view);
    auto& coins = resourcesService.BufferedCoins();
    disposer.Add(coins.Subscribe([weakView](uint32_t shown) {
        if (auto live = weakView.lock()) live->SetText(std::to_string(shown));
    }));
    disposer.Add(coins.OnDebuff().Subscribe([weakView](uint32_t) {
        if (auto live = weakView.lock()) live->PunchScale();
    }));
}

}  // namespace hud_coins
