/*
 * Registers the factory for the level-won panel's controller. It gathers the many services the
 * flow needs into one WinLevelServices value and passes that on with a lazy view and the scene's
 * disposer.
 */
#include "game/progression/level_won/level_won_installer.hpp"

#include "engine/di/context.hpp"
#include "engine/di/lazy.hpp"
#include "game/progression/level_won/win_level_controller.hpp"

namespace level_won {

using engine::di::Context;

void LevelWonInstaller::InstallBindings(Context& context) {
    context
        .Bind<WinLevelController>([](Context& c) {
            // The initialisers are matched by position, so a service added or moved here must be
            // added or moved in WinLevelServices as well. Interfaces such as IBackgroundPicture
            // are abstract and can't be copied, so the struct refers to the resolved objects,
            // which must outlive the controller. Braces also fix the order of evaluation: the
            // services are resolved from top to bottom.
            WinLevelServices services{*c.Resolve<level::GameModel>(),
                                      *c.Resolve<configs::LevelConfig>(),
                                      *c.Resolve<IBackgroundPicture>(),
                                      *c.Resolve<resources::IResourcesService>(),
                                      *c.Resolve<controls::OverlayCameraView>(),
                                      *c.Resolve<particles::IParticleAttractorService>(),
                                      *c.Resolve<particles::ParticleCamera>(),
                                      *c.Resolve<ads::IAdsService>(),
                                      *c.Resolve<IWallpaperUnlocks>(),
                                      *c.Resolve<hud_coins::HudCoinsController::Factory>(),
                                      *c.Resolve<transitions::IScreenTransitionService>(),
                                      *c.Resolve<scenes::ISceneLoadingService>(),
                                      *c.Resolve<tutorial::ITutorialModel>(),
                                      *c.Resolve<upgrades::IUpgradeModel>(),
                                      *c.Resolve<configs::ElementsConfig>(),
                                      *c.Resolve<audio::IAudioService>(),
                                      *c.Resolve<ISpinsReward>(),
                                      *c.Resolve<persistence::ISlotsPersistence>(),
                                      *c.Resolve<engine::platform::IPlatformInfo>(),
                                      *c.Resolve<engine::assets::AssetLoader>(),
                                      *c.Resolve<engine::assets::ArtKit>(),
                                      *c.Resolve<engine::tween::TweenManager>(),
                                      *c.Resolve<engine::rx::MessageBroker>()};
            // The controller's constructor already registers its cleanup with this disposer,
            // before Initialize subscribes to anything.
            return std::make_shared<WinLevelController>(engine::di::Lazy<WinLevelView>(c), services,
                                                        *c.Resolve<lifetime::IDisposer>());
        })
        .AsSelf();
}

}  // namespace level_won
