#pragma once
#include <filesystem>

#include "engine/di/installer.hpp"

namespace composition {

// The application context's own services: lifetime scopes for every context,
// scene loading, network state, the audio player and the other services that
// outlive the game context.
class ProjectInstaller final : public engine::di::Installer {
public:
    ProjectInstaller(std::filesystem::path contentFolder, bool liveWallpaperMode)
        : _contentFolder(std::move(contentFolder)), _liveWallpaperMode(liveWallpaperMode) {}
    void InstallBindings(engine::di::Context& context) override;

private:
    std::filesystem::path _contentFolder;
    bool _liveWallpaperMode;
};

}  // namespace composition
