#pragma once
#include "engine/di/installer.hpp"

namespace wallpaper_slots {

// The album scene's wallpaper containers (WallpaperContainers), over the scene's
// lifetime scope.
class WallpaperSlotsInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace wallpaper_slots
