#pragma once
#include <memory>

#include "engine/di/installer.hpp"
#include "game/progression/map/map_view.hpp"

namespace chapter_map {

// The map scene's context (scene 3): the map view, the factory of the chapter
// cards' controllers, and the controllers of the buttons and of the map itself.
// The configuration, save file, progress, transitions, scene loading, audio,
// upgrades and overlay camera come from the contexts above it.
class MapSceneInstaller final : public engine::di::Installer {
public:
    explicit MapSceneInstaller(std::shared_ptr<MapView> mapView) : _mapView(std::move(mapView)) {}

    void InstallBindings(engine::di::Context& context) override;

private:
    std::shared_ptr<MapView> _mapView;
};

}  // namespace chapter_map
