/*
 * Registers how the settings feature is put together: the two link helpers, the model and the
 * popup controller, each built by a lambda from parts it resolves out of the context. The links
 * configuration, link opener, platform info, disposer, vibration service and overlay camera are
 * not bound here, so the context must be able to supply them.
 */
#include "game/services/settings/settings_installer.hpp"

#include "engine/di/context.hpp"
#include "game/services/settings/settings_model.hpp"
#include "game/services/settings/settings_popup_controller.hpp"

namespace settings {

using engine::di::Context;

void SettingsInstaller::InstallBindings(Context& context) {
    context
        .Bind<links::AppStoreHelper>([](Context& c) {
            return std::make_shared<links::AppStoreHelper>(*c.Resolve<links::LinksConfig>(),
                                                           *c.Resolve<engine::platform::IPlatformInfo>(),
                                                           *c.Resolve<engine::platform::LinkOpener>());
        })
        .AsSelf();
    context
        .Bind<links::EmailUtility>([](Context& c) {
            return std::make_shared<links::EmailUtility>(*c.Resolve<engine::platform::LinkOpener>());
        })
        .AsSelf();
    // Bound under its interface, which is the type the popup controller below resolves.
    context
        .Bind<SettingsModel>([](Context& c) { return std::make_shared<SettingsModel>(*c.Resolve<lifetime::IDisposer>()); })
        .As<ISettingsModel>();
    // The controller and SettingsLinks keep plain references to the resolved objects, so those
    // objects must outlive the controller.
    context.Bind<SettingsPopupController>([](Context& c) {
        return std::make_shared<SettingsPopupController>(
            popups::PopupParts<SettingsPopupView>::Resolve(c), *c.Resolve<ISettingsModel>(),
            *c.Resolve<vibration::IVibrationService>(), *c.Resolve<controls::OverlayCameraView>(),
            SettingsLinks{*c.Resolve<links::LinksConfig>(), *c.Resolve<links::AppStoreHelper>(),
                          *c.Resolve<links::EmailUtility>(), *c.Resolve<engine::platform::LinkOpener>()});
    });
}

}  // namespace settings
