#pragma once
#include "engine/di/installer.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/node.hpp"

namespace live_wallpaper {

// The live-wallpaper scene (scene 6): its camera and the manager that shows the
// chosen chapter's wallpaper under `root`.
class WallpaperSceneInstaller final : public engine::di::Installer {
public:
    WallpaperSceneInstaller(engine::scene::Camera& camera, engine::scene::Node& root) : _camera(camera), _root(root) {}

    void InstallBindings(engine::di::Context& context) override;

private:
    engine::scene::Camera& _camera;
    engine::scene::Node& _root;
};

}  // namespace live_wallpaper
