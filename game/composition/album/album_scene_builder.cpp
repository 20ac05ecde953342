/*
 * Creates the album's view tree, hangs it under the scene root and then installs the scene's
 * bindings around it.
 */
#include "game/composition/album/album_scene_builder.hpp"

#include "engine/assets/art_kit.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/composition/album/album_scene_installer.hpp"
#include "game/frame/views/view_parts.hpp"

namespace album_scene {

void InstallAlbumScene(engine::di::Context& context, engine::scene::Node& root) {
    auto viewRoot = album::AlbumPanelView::Create(*context.Resolve<engine::assets::ArtKit>(),
                                                  *context.Resolve<engine::tween::TweenManager>());
    root.AddChild(viewRoot);
    // The installer needs the view held by the node, not the node itself, so the tree must exist
    // first.
    context.Install(AlbumSceneInstaller(views::ViewOf<album::AlbumPanelView>(*viewRoot)));
}

}  // namespace album_scene
