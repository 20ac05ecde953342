/*
 * Places a camera ten units back on the z axis, adds an empty parent for the wallpaper views and
 * passes both by reference to the installer that binds the scene.
 */
#include "game/composition/live_wallpaper/wallpaper_scene_builder.hpp"

#include "engine/scene/camera.hpp"
#include "game/collection/live_wallpaper/wallpaper_scene_installer.hpp"

namespace live_wallpaper {

void InstallWallpaperScene(engine::di::Context& context, engine::scene::Node& root) {
    auto cameraNode = root.CreateChild("WallpaperCamera");
    cameraNode->GetTransform().SetPosition({0, 0, -10});
    auto& camera = cameraNode->AddComponent<engine::scene::Camera>();
    camera.orthographicSize = 9.6f;
    auto wallpapers = root.CreateChild("Wallpapers");
    context.Install(WallpaperSceneInstaller(camera, *wallpapers));
}

}  // namespace live_wallpaper
