/*
 * Composes the application context from two nested installers, the disposer bindings first and the
 * scene loading bindings after them.
 */
#include "game/frame/composition/project_installer.hpp"

#include "engine/di/context.hpp"
#include "game/frame/lifetime/disposer_installer.hpp"
#include "game/frame/scenes/scene_loading_installer.hpp"

namespace composition {

void ProjectInstaller::InstallBindings(engine::di::Context& context) {
    context.Install(lifetime::DisposerInstaller());
    context.Install(scenes::SceneLoadingInstaller());
}

}  // namespace composition
