#pragma once
#include "engine/di/installer.hpp"

namespace settings {

// The settings model and popup of the game context, with the links they open.
class SettingsInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace settings
