#pragma once
// Builds the live-wallpaper scene (scene 6) in code: the camera "WallpaperCamera"
// and, under "Wallpapers", the chosen chapter's "LiveWallpaperView_<chapter>".
#include "engine/di/context.hpp"
#include "engine/scene/node.hpp"

namespace live_wallpaper {

// The scene's content under `root` and its bindings in `context`, a child of the
// application context that the caller starts.
void InstallWallpaperScene(engine::di::Context& context, engine::scene::Node& root);

}  // namespace live_wallpaper
