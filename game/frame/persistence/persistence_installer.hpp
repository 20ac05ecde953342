#pragma once
#include "engine/di/installer.hpp"

namespace persistence {

// Binds the observable adapters over the shared save file's `Slots` and
// `Collection` records for the game context.
class PersistenceInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace persistence
