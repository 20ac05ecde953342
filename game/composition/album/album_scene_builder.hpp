#pragma once
// Builds the album scene (scene 5) in code: the "AlbumPanelView" and its context.
#include "engine/di/context.hpp"
#include "engine/scene/node.hpp"

namespace album_scene {

void InstallAlbumScene(engine::di::Context& context, engine::scene::Node& root);

}  // namespace album_scene
