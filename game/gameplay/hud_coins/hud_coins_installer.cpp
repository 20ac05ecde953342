/*
 * Binds the factory that turns a view and a disposer into a wired coins counter.
 */
#include "game/gameplay/hud_coins/hud_coins_installer.hpp"

#include "engine/di/context.hpp"
#include "game/gameplay/hud_coins/hud_coins_controller.hpp"

namespace hud_coins {

using engine::di::Context;

void HudCoinsInstaller::InstallBindings(Context& context) {
    // The services are resolved inside the callback, not while bindings are being installed, and
    // are listed in the order of the fields of HudCoinsServices.
    context.BindFactory<HudCoinsController::Factory>([](Context& c, HudCoinsView& view, lifetime::IDisposer& disposer) {
        return std::make_shared<HudCoinsController>(
            view,
            HudCoinsServices{*c.Resolve<resources::IResourcesService>(), *c.Resolve<particles::IParticleTargetService>(),
                             *c.Resolve<engine::rx::MessageBroker>(), *c.Resolve<shop::IShopPackageModelPool>(),
                             *c.Resolve<shop::IShopModel>(), *c.Resolve<audio::IAudioService>()},
            disposer);
    });
}

}  // namespace hud_coins
