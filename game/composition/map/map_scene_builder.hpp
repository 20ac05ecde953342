#pragma once
// Builds the map scene (scene 3) in code: the canvas root "MapView" with the
// scroll "scrollRect/content" of chapter cards "MapChapterView" and the
// "upgradesButton". An open card's markers are named after their levels,
// "MapLevelView_<level>"; a tap on "MapLevelView_<current level>/button" starts
// the current level, and no other marker takes a press.
#include "engine/di/context.hpp"
#include "engine/scene/node.hpp"

namespace chapter_map {

// The scene's content under `root` and its bindings in `context`, a child of the
// game context that the caller starts.
void InstallMapScene(engine::di::Context& context, engine::scene::Node& root);

}  // namespace chapter_map
