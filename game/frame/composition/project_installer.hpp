#pragma once
#include "engine/di/installer.hpp"

namespace composition {

// The application context's own services: lifetime scopes for every context,
// scene loading and the other services that outlive the game context.
class ProjectInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace composition
