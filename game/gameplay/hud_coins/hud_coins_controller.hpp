#pragma once
// Wires one coins counter for as long as the scope it is made with: the counter
// catches coin particles, shows the displayed balance and punches at each landing.
// All of it happens at construction; the caller need not keep the controller.
// The shop button and the ad-package notification dot wait for the shop.
#include "engine/di/factory.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/resources/i_resources_service.hpp"
#include "game/gameplay/hud_coins/hud_coins_view.hpp"
#include "game/gameplay/particles/i_particle_target_service.hpp"

namespace hud_coins {

class HudCoinsController final {
public:
    using Factory = engine::di::Factory<HudCoinsController, HudCoinsView&, lifetime::IDisposer&>;

    HudCoinsController(HudCoinsView& view, resources::IResourcesService& resourcesService,
                       particles::IParticleTargetService& particleTargetService, lifetime::IDisposer& disposer);
};

}  // namespace hud_coins
