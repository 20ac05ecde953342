#pragma once
#include "engine/di/installer.hpp"

namespace resources {

// Binds the coin balance for the game context, over the shared save file's
// `Resources` record.
class ResourcesInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace resources
