#pragma once
// Wires one coins counter for as long as the scope it is made with: the counter
// catches coin particles, shows the displayed balance and punches at each landing;
// its notification dot shows while either ad package of the shop raises its
// bubble, and its shop button, where it has one, shows once the shop is unlocked
// and opens the shop where the player last left it. All of it happens at
// construction; the caller need not keep the controller.
#include "engine/di/factory.hpp"
#include "engine/rx/message_broker.hpp"
#include "game/frame/audio/i_audio_service.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/resources/i_resources_service.hpp"
#include "game/gameplay/core/i_shop_model.hpp"
#include "game/gameplay/core/i_shop_package_model_pool.hpp"
#include "game/gameplay/hud_coins/hud_coins_view.hpp"
#include "game/gameplay/particles/i_particle_target_service.hpp"

namespace hud_coins {

// What every counter is wired to.
struct HudCoinsServices {
    resources::IResourcesService& resourcesService;
    particles::IParticleTargetService& particleTargetService;
    engine::rx::MessageBroker& messageBroker;
    shop::IShopPackageModelPool& shopPackageModelPool;
    const shop::IShopModel& shopModel;
    audio::IAudioService& audioService;
};

class HudCoinsController final {
public:
    using Factory = engine::di::Factory<HudCoinsController, HudCoinsView&, lifetime::IDisposer&>;

    HudCoinsController(HudCoinsView& view, HudCoinsServices services, lifetime::IDisposer& disposer);
};

}  // namespace hud_coins
