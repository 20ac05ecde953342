#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/di/installer.hpp"
#include "engine/scene/node.hpp"
#include "game/composition/sdk_installers.hpp"

namespace composition {

// The game context (scene 1): its overlay camera, the save file, then every service
// that lives for the whole game run. `sceneRoot` is scene 1's root;
// `openedFromNotification` the notification the run was started from, if any.
class GameContextInstaller final : public engine::di::Installer {
public:
    GameContextInstaller(engine::scene::Node& sceneRoot, std::optional<int64_t> openedFromNotification,
                         SdkInstallers sdk)
        : _sceneRoot(sceneRoot), _openedFromNotification(openedFromNotification), _sdk(std::move(sdk)) {}

    void InstallBindings(engine::di::Context& context) override;

private:
    engine::scene::Node& _sceneRoot;
    std::optional<int64_t> _openedFromNotification;
    SdkInstallers _sdk;
};

}  // namespace composition
