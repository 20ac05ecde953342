#pragma once
#include "engine/di/installer.hpp"

namespace upgrades {

// The game context's upgrade model, bound under IUpgradeModel and as itself; it
// needs the save file, the level progress, the tutorial state, the element
// configuration and the message broker.
class UpgradesInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace upgrades
