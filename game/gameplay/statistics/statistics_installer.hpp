#pragma once
#include "engine/di/installer.hpp"

namespace statistics {

// Gameplay scene: the StatisticsModel, counting while chains can be merged.
class StatisticsInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace statistics
