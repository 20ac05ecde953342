#pragma once
#include "engine/di/installer.hpp"

namespace level {

// The game context's level progress, bound as itself.
class LevelInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace level
