#pragma once
#include "engine/di/installer.hpp"

namespace pausing {

// The game context's pause switch and back key.
class PauseInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

// The application context's network state, so it also runs in live-wallpaper mode.
class NetworkConnectionInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace pausing
