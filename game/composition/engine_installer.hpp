#pragma once
#include "engine/di/installer.hpp"
#include "game/composition/engine_services.hpp"

namespace composition {

// Binds the executable's engine objects into the application context, each under
// its own type. The executable owns them; the bindings do not.
class EngineInstaller final : public engine::di::Installer {
public:
    explicit EngineInstaller(EngineServices services) : _services(services) {}
    void InstallBindings(engine::di::Context& context) override;

private:
    EngineServices _services;
};

}  // namespace composition
