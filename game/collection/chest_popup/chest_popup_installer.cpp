/*
 * Binds the chest popup's controller with a factory that gathers its services from the context.
 */
#include "game/collection/chest_popup/chest_popup_installer.hpp"

#include "engine/di/context.hpp"
#include "game/collection/chest_popup/receive_chest_popup_controller.hpp"

namespace chest_popup {

using engine::di::Context;

void ChestPopupInstaller::InstallBindings(Context& context) {
    context.Bind<ReceiveChestPopupController>([](Context& c) {
        // The view is handed over lazily, so building the controller does not create it. The
        // services are resolved and dereferenced at once and kept as references, so each must be
        // bound and must outlive the controller.
        return std::make_shared<ReceiveChestPopupController>(
            engine::di::Lazy<ReceiveChestPopupView>(c),
            ReceiveChestPopupController::Services{
                *c.Resolve<controls::OverlayCameraView>(), *c.Resolve<popups::IPopupService>(),
                *c.Resolve<audio::IAudioService>(), *c.Resolve<wallpapers::IChestModel>(),
                *c.Resolve<slots::ISlotModel>(), *c.Resolve<boosters::IBoosterConfig>(),
                *c.Resolve<wallpapers::IWallpaperSpriteService>(), *c.Resolve<engine::assets::ArtKit>(),
                *c.Resolve<engine::tween::TweenManager>(), *c.Resolve<lifetime::IDisposer>()});
    });
}

}  // namespace chest_popup
