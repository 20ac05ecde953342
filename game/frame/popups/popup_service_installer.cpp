/*
 * Binds the popup registry behind its interface, handing it the context's disposer so that its
 * subscriptions end with that scope.
 */
#include "game/frame/popups/popup_service_installer.hpp"

#include "engine/di/context.hpp"
#include "game/frame/popups/popup_service.hpp"

namespace popups {

using engine::di::Context;

void PopupServiceInstaller::InstallBindings(Context& context) {
    context.Bind<PopupService>([](Context& c) { return std::make_shared<PopupService>(*c.Resolve<lifetime::IDisposer>()); })
        .As<IPopupService>();
}

}  // namespace popups
