#pragma once
// The debug panel's bindings, installed only in a debug build: the panel and its
// view with the application-wide options, the game context's options, and the
// gameplay scene's options. Each context's options leave the panel when it ends.
#include "engine/di/installer.hpp"

namespace cheats {

// Application context: the panel (DebugPanel), its view over the window, the input
// scripts' debug lines and ProjectCheats.
class ProjectDebugInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

// Game context: time, vibration, resources, ads, save file and notification options.
class GameContextDebugInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

// Gameplay scene: GameplayCheats.
class GameplayDebugInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace cheats
