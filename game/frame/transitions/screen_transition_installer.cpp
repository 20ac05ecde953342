/*
 * Binds ScreenTransitionService under its interface and its own type.
 */
#include "game/frame/transitions/screen_transition_installer.hpp"

#include "engine/di/context.hpp"
#include "game/frame/transitions/screen_transition_service.hpp"

namespace transitions {

using engine::di::Context;

void ScreenTransitionInstaller::InstallBindings(Context& context) {
    context
        .Bind<ScreenTransitionService>([](Context& c) {
            // The service keeps both covers only weakly, so they must be owned elsewhere, and the
            // tween manager and frame loop by reference, so those must outlive it.
            return std::make_shared<ScreenTransitionService>(
                c.Resolve<ScreenFadingView>(), c.Resolve<CloudTransitionView>(), *c.Resolve<lifetime::IDisposer>(),
                *c.Resolve<engine::tween::TweenManager>(), *c.Resolve<engine::loop::FrameLoop>());
        })
        .As<IScreenTransitionService>()
        .AsSelf();
}

}  // namespace transitions
