#pragma once
#include "engine/di/installer.hpp"

namespace composition {

// The game context (scene 1): the save file first, then every service that lives
// for the whole game run.
class GameContextInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace composition
