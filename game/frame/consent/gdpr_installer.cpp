/*
 * Binds consent in two scopes: the model and popup controller for the application, and the
 * start-up decision for scene 0. Both sides resolve the same model class, whose subject carries
 * the request from the start-up to the popup.
 */
#include "game/frame/consent/gdpr_installer.hpp"

#include "engine/di/context.hpp"
#include "engine/di/lazy.hpp"
#include "game/frame/consent/gdpr_popup_controller.hpp"
#include "game/frame/consent/main_initializer.hpp"

namespace consent {

using engine::di::Context;

void GdprInstaller::InstallBindings(Context& context) {
    // Bound under its own class too, because IGdprModel does not offer the subject that opens the
    // popup.
    context
        .Bind<GdprModel>(
            [](Context& c) { return std::make_shared<GdprModel>(*c.Resolve<engine::platform::IPlayerPrefs>()); })
        .As<IGdprModel>()
        .AsSelf();
    context.Bind<GdprPopupController>([](Context& c) {
        // Lazy keeps the context to resolve from, so creating the controller does not yet build
        // the popup's view.
        return std::make_shared<GdprPopupController>(engine::di::Lazy<GdprPopupView>(c), *c.Resolve<GdprModel>(),
                                                     *c.Resolve<lifetime::IDisposer>(),
                                                     *c.Resolve<engine::platform::LinkOpener>());
    });
}

void InitSceneInstaller::InstallBindings(Context& context) {
    // The camera is captured as a weak pointer, so this binding does not keep the node alive.
    context.Bind<MainInitializer>([camera = _initCamera](Context& c) {
        return std::make_shared<MainInitializer>(*c.Resolve<scenes::ISceneLoadingService>(),
                                                 *c.Resolve<ILiveWallpaperMode>(), *c.Resolve<GdprModel>(),
                                                 *c.Resolve<engine::loop::FrameLoop>(), camera);
    });
}

}  // namespace consent
