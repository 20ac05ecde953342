#pragma once
#include <memory>

#include "engine/di/installer.hpp"
#include "game/collection/album/album_panel_view.hpp"

namespace album_scene {

// The album scene's context (scene 5): the album's screen, the factories of the tier
// pages' models and controllers, the wallpaper containers and the screen's controller. The album's state,
// chest, duplicates, catalogue and coins come from the game context.
class AlbumSceneInstaller final : public engine::di::Installer {
public:
    explicit AlbumSceneInstaller(std::shared_ptr<album::AlbumPanelView> view) : _view(std::move(view)) {}

    void InstallBindings(engine::di::Context& context) override;

private:
    std::shared_ptr<album::AlbumPanelView> _view;
};

}  // namespace album_scene
