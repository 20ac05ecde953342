/*
 * Binds one factory for the received-item popup controller, reachable both by its own type and as
 * IReceivedItemPresenter. The factory gathers the looks' sources and the controller's parts from
 * the context. Both are kept as references, so the resolved services must outlive the controller.
 */
#include "game/collection/rewards/rewards_installer.hpp"

#include "engine/di/context.hpp"
#include "game/collection/rewards/received_item_popup_controller.hpp"

namespace rewards {

using engine::di::Context;

void RewardsInstaller::InstallBindings(Context& context) {
    context
        .Bind<ReceivedItemPopupController>([](Context& c) {
            // The braces fill ReceivedItemSources by position, so a new field there needs its
            // value at the same place here.
            ReceivedItemLooks looks({*c.Resolve<boosters::IBoosterConfig>(), *c.Resolve<iap::IIapConfig>(),
                                     *c.Resolve<slots::ISlotsConfig>(), *c.Resolve<configs::ElementsConfig>(),
                                     *c.Resolve<upgrades::IUpgradeModel>(), *c.Resolve<engine::assets::ArtKit>()});
            return std::make_shared<ReceivedItemPopupController>(
                engine::di::Lazy<ReceivedItemPopupView>(c), looks,
                ReceivedItemPopupParts{*c.Resolve<controls::OverlayCameraView>(), *c.Resolve<audio::IAudioService>(),
                                       *c.Resolve<particles::IParticleAttractorService>(),
                                       *c.Resolve<particles::ParticleCamera>(),
                                       *c.Resolve<popups::IPopupService>(), *c.Resolve<persistence::ISlotsPersistence>(),
                                       *c.Resolve<engine::rx::MessageBroker>(),
                                       *c.Resolve<engine::tween::TweenManager>(), *c.Resolve<lifetime::IDisposer>()});
        })
        .As<IReceivedItemPresenter>()
        .AsSelf();
}

}  // namespace rewards
