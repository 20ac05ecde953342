/*
 * Registers a factory that builds the scene loading service from the resolved disposer and scene
 * manager. The service keeps a reference to the scene manager, which must therefore outlive it.
 */
#include "game/frame/scenes/scene_loading_installer.hpp"

#include "engine/di/context.hpp"
#include "game/frame/scenes/scene_loading_service.hpp"

namespace scenes {

using engine::di::Context;

void SceneLoadingInstaller::InstallBindings(Context& context) {
    context
        .Bind<SceneLoadingService>([](Context& c) {
            return std::make_shared<SceneLoadingService>(*c.Resolve<lifetime::IDisposer>(),
                                                         *c.Resolve<engine::scene::SceneManager>());
        })
        .As<ISceneLoadingService>()
        .AsSelf();
}

}  // namespace scenes
