/*
 * Creates the welcome view from the context's ArtKit, hangs it under the scene's root and passes
 * its view object to WelcomeSceneInstaller, which binds it together with its controller.
 */
#include "game/composition/welcome/welcome_scene_builder.hpp"

#include "engine/assets/art_kit.hpp"
#include "game/composition/welcome/welcome_scene_installer.hpp"
#include "game/frame/views/view_parts.hpp"

namespace welcome {

void InstallWelcomeScene(engine::di::Context& context, engine::scene::Node& root) {
    auto viewRoot = WelcomeScreenView::Create(*context.Resolve<engine::assets::ArtKit>());
    root.AddChild(viewRoot);
    context.Install(WelcomeSceneInstaller(views::ViewOf<WelcomeScreenView>(*viewRoot)));
}

}  // namespace welcome
