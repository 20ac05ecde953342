/*
 * Builds the map view from the context's art kit and tween manager, attaches it to the root and
 * hands the MapView on that node to the installer as a shared pointer.
 */
#include "game/composition/map/map_scene_builder.hpp"

#include "engine/assets/art_kit.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/composition/map/map_scene_installer.hpp"
#include "game/frame/views/view_parts.hpp"

namespace chapter_map {

void InstallMapScene(engine::di::Context& context, engine::scene::Node& root) {
    auto viewRoot =
        MapView::Create(*context.Resolve<engine::assets::ArtKit>(), *context.Resolve<engine::tween::TweenManager>());
    root.AddChild(viewRoot);
    context.Install(MapSceneInstaller(views::ViewOf<MapView>(*viewRoot)));
}

}  // namespace chapter_map
