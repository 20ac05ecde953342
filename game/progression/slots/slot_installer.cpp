/*
 * Tells the container how to build the slot machine's objects for the gameplay scene. Each factory
 * receives the context, resolves the parts its object needs and hands most of them over as
 * references, so the built objects rely on others to keep those parts alive. The models are bound
 * to interfaces, while the two popup controllers and the screen controller are bound as
 * themselves. The bindings feed each other: the booster prize goes into the reward model, and the
 * timer, reward and ad models go into the controllers.
 */
#include "game/progression/slots/slot_installer.hpp"

#include "engine/assets/art_kit.hpp"
#include "engine/di/context.hpp"
#include "engine/di/lazy.hpp"
#include "engine/platform/app_lifecycle.hpp"
#include "game/progression/slots/booster_pool_prize.hpp"
#include "game/progression/slots/offline_spins_popup_controller.hpp"
#include "game/progression/slots/slot_machine_controller.hpp"
#include "game/progression/slots/slot_reward_model.hpp"
#include "game/progression/slots/slot_spins_reward.hpp"
#include "game/progression/slots/spin_timer_model.hpp"
#include "game/progression/slots/watch_video_for_spins_popup_controller.hpp"

namespace slots {

using engine::di::Context;

// The factories take their parts from the context argument; the one value taken from the installer
// itself is the view parent.
void SlotInstaller::InstallBindings(Context& context) {
    context
        .Bind<SpinTimerModel>([](Context& c) {
            // The timer model gets the pause signal of the app lifecycle, not the lifecycle
            // object.
            return std::make_shared<SpinTimerModel>(
                *c.Resolve<persistence::ISlotsPersistence>(), *c.Resolve<engine::rx::MessageBroker>(),
                *c.Resolve<ads::IAdsService>(), *c.Resolve<engine::time::IDeviceClock>(),
                *c.Resolve<engine::loop::FrameScheduler>(),
                c.Resolve<engine::platform::AppLifecycle>()->OnApplicationPause(), *c.Resolve<lifetime::IDisposer>());
        })
        .As<ISpinTimerModel>();
    // Kept behind ISlotBoosterPrize, so the reward model does not depend on the booster pool or
    // the random source.
    context
        .Bind<BoosterPoolPrize>([](Context& c) {
            return std::make_shared<BoosterPoolPrize>(*c.Resolve<boosters::IBoosterModelPool>(),
                                                      *c.Resolve<engine::platform::Random>());
        })
        .As<ISlotBoosterPrize>();
    context
        .Bind<SlotRewardModel>([](Context& c) {
            // Both prizes are resolved by interface, so either can be exchanged without touching
            // the reward model.
            return std::make_shared<SlotRewardModel>(
                *c.Resolve<resources::IResourcesService>(), *c.Resolve<persistence::ISlotsPersistence>(),
                *c.Resolve<upgrades::IUpgradeModel>(), *c.Resolve<ISlotsConfig>(), *c.Resolve<ISlotBoosterPrize>(),
                *c.Resolve<ISlotChestPrize>());
        })
        .As<ISlotRewardModel>();
    context
        .Bind<OfflineSpinsPopupController>([](Context& c) {
            // The initializer list is positional and has to follow the order of the fields in
            // Services.
            OfflineSpinsPopupController::Services services{
                *c.Resolve<ISpinTimerModel>(), *c.Resolve<controls::OverlayCameraView>(),
                *c.Resolve<savegame::ISavegameService>(), *c.Resolve<tutorial::ITutorialModel>(),
                *c.Resolve<engine::loop::FrameScheduler>()};
            // The view is passed as a Lazy over the context, not as a resolved object, so building
            // the controller does not need a finished view.
            return std::make_shared<OfflineSpinsPopupController>(
                engine::di::Lazy<OfflineSpinsPopupView>(c), *c.Resolve<pausing::IPauseService>(),
                *c.Resolve<audio::IAudioService>(), *c.Resolve<popups::IPopupService>(),
                *c.Resolve<lifetime::IDisposer>(), *c.Resolve<engine::tween::TweenManager>(), services);
        })
        .AsSelf();
    // The popup controller and the slot machine controller below both take this interface: the
    // machine asks for the popup through its OpenPopup.
    context
        .Bind<WatchVideoForSpinsModel>([](Context& c) {
            return std::make_shared<WatchVideoForSpinsModel>(*c.Resolve<shop::ISpinsAdPackageModel>());
        })
        .As<IWatchVideoForSpinsModel>();
    context
        .Bind<WatchVideoForSpinsPopupController>([](Context& c) {
            WatchVideoForSpinsPopupController::Services services{
                *c.Resolve<IWatchVideoForSpinsModel>(), *c.Resolve<controls::OverlayCameraView>(),
                *c.Resolve<savegame::ISavegameService>(), *c.Resolve<engine::rx::MessageBroker>()};
            return std::make_shared<WatchVideoForSpinsPopupController>(
                engine::di::Lazy<WatchVideoForSpinsPopupView>(c), *c.Resolve<pausing::IPauseService>(),
                *c.Resolve<audio::IAudioService>(), *c.Resolve<popups::IPopupService>(),
                *c.Resolve<lifetime::IDisposer>(), *c.Resolve<engine::tween::TweenManager>(), services);
        })
        .AsSelf();
    context
        .Bind<SlotSpinsReward>([](Context& c) {
            // Bound to an interface of the level_won namespace, so code there can ask for the
            // reward without knowing the slot machine's class.
            return std::make_shared<SlotSpinsReward>(*c.Resolve<ISlotsConfig>(), *c.Resolve<engine::assets::ArtKit>(),
                                                     *c.Resolve<engine::rx::MessageBroker>(),
                                                     *c.Resolve<rewards::IReceivedItemPresenter>());
        })
        .As<level_won::ISpinsReward>();
    // The capture copies the shared pointer, so the parent node lives at least as long as this
    // factory, even after the installer is gone. The controller itself gets a plain reference.
    context
        .Bind<SlotMachineController>([parent = _viewParent](Context& c) {
            // SlotModel is resolved as the class, not as an interface; the controller passes the
            // same object on to its symbols as ISlotModel.
            SlotMachineController::Services services{*c.Resolve<SlotModel>(),
                                                     *c.Resolve<ISlotRewardModel>(),
                                                     *c.Resolve<ISpinTimerModel>(),
                                                     *c.Resolve<IWatchVideoForSpinsModel>(),
                                                     *c.Resolve<ISlotsConfig>(),
                                                     *c.Resolve<boosters::IBoosterConfig>(),
                                                     *c.Resolve<persistence::ISlotsPersistence>(),
                                                     *c.Resolve<upgrades::IUpgradeModel>(),
                                                     *c.Resolve<tutorial::ITutorialModel>(),
                                                     *c.Resolve<savegame::ISavegameService>(),
                                                     *c.Resolve<audio::IAudioService>(),
                                                     *c.Resolve<popups::IPopupService>(),
                                                     *c.Resolve<particles::IParticleAttractorService>(),
                                                     *c.Resolve<particles::ParticleCamera>(),
                                                     *c.Resolve<gameplay_scene::GameCameraView>(),
                                                     *c.Resolve<controls::OverlayCameraView>(),
                                                     *c.Resolve<elements::ElementSprites>(),
                                                     *c.Resolve<engine::assets::ArtKit>(),
                                                     *c.Resolve<engine::tween::TweenManager>(),
                                                     *c.Resolve<engine::loop::FrameScheduler>(),
                                                     *c.Resolve<engine::rx::MessageBroker>(),
                                                     *c.Resolve<hud::AlbumButtonFactory>()};
            // The disposer is handed over beside the services; the controller ties its
            // subscriptions and animations to it.
            return std::make_shared<SlotMachineController>(*parent, services, *c.Resolve<lifetime::IDisposer>());
        })
        .AsSelf();
}

}  // namespace slots
