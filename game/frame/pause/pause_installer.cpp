/*
 * Binds the pause and network services in two separate installers, so that a context can take
 * either set alone. The factories resolve what the constructors need from the context they are
 * given; the time, input and platform objects are resolved but not bound here, so the context must
 * be able to supply them when a service is built.
 */
#include "game/frame/pause/pause_installer.hpp"

#include "engine/di/context.hpp"
#include "game/frame/pause/android_back_button_service.hpp"
#include "game/frame/pause/network_connection_service.hpp"
#include "game/frame/pause/pause_service.hpp"

namespace pausing {

using engine::di::Context;

void PauseInstaller::InstallBindings(Context& context) {
    context
        .Bind<PauseService>([](Context& c) {
            return std::make_shared<PauseService>(*c.Resolve<lifetime::IDisposer>(),
                                                  *c.Resolve<engine::loop::GameTime>());
        })
        .As<IPauseService>();
    // Bound without an interface of its own, as its work begins with Initialize and it offers
    // callers nothing else.
    context.Bind<AndroidBackButtonService>([](Context& c) {
        return std::make_shared<AndroidBackButtonService>(*c.Resolve<lifetime::IDisposer>(),
                                                          *c.Resolve<engine::input::AppEvents>(),
                                                          *c.Resolve<engine::platform::IBackToHome>());
    });
}

void NetworkConnectionInstaller::InstallBindings(Context& context) {
    context
        .Bind<NetworkConnectionService>([](Context& c) {
            return std::make_shared<NetworkConnectionService>(*c.Resolve<engine::platform::NetworkState>());
        })
        .As<INetworkConnectionService>();
}

}  // namespace pausing
