#pragma once
#include "engine/di/installer.hpp"

namespace upgrades {

// The game context's upgrade model, bound under IUpgradeModel and as itself, and the
// upgrades popup it opens; they need the save file, the level progress, the
// tutorial state, the element configuration, the message broker, the popup
// framework and the upgrades popup's view template.
class UpgradesInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace upgrades
