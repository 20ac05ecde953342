#pragma once
#include <filesystem>

#include "engine/di/installer.hpp"

namespace composition {

// The application context's own services: lifetime scopes for every context,
// scene loading, network state, the audio player and the other services that
// outlive the game context.
class ProjectInstaller final : public engine::di::Installer {
public:
    explicit ProjectInstaller(std::filesystem::path contentFolder) : _contentFolder(std::move(contentFolder)) {}
    void InstallBindings(engine::di::Context& context) override;

private:
    std::filesystem::path _contentFolder;
};

}  // namespace composition
