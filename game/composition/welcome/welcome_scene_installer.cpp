/*
 * Binds the view it was constructed with and a factory that builds the play button's controller
 * from that view and four services resolved from the context.
 */
#include "game/composition/welcome/welcome_scene_installer.hpp"

#include "engine/di/context.hpp"
#include "game/frame/welcome/welcome_screen_controller.hpp"

namespace welcome {

using engine::di::Context;

void WelcomeSceneInstaller::InstallBindings(Context& context) {
    // The factory below resolves this same instance, so the controller works on the view that the
    // scene shows.
    context.BindInstance(_welcomeScreenView).AsSelf();
    context
        .Bind<WelcomeScreenController>([](Context& c) {
            return std::make_shared<WelcomeScreenController>(
                *c.Resolve<WelcomeScreenView>(), *c.Resolve<scenes::ISceneLoadingService>(),
                *c.Resolve<transitions::IScreenTransitionService>(), *c.Resolve<audio::IAudioService>(),
                *c.Resolve<lifetime::IDisposer>());
        })
        .AsSelf();
}

}  // namespace welcome
