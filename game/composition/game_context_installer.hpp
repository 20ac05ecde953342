#pragma once
#include <memory>

#include "engine/di/installer.hpp"
#include "engine/scene/node.hpp"

namespace composition {

// The game context (scene 1): its overlay camera, the save file, then every service
// that lives for the whole game run. `sceneRoot` is scene 1's root.
class GameContextInstaller final : public engine::di::Installer {
public:
    explicit GameContextInstaller(engine::scene::Node& sceneRoot) : _sceneRoot(sceneRoot) {}

    void InstallBindings(engine::di::Context& context) override;

private:
    engine::scene::Node& _sceneRoot;
};

}  // namespace composition
