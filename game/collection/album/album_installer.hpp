#pragma once
#include "engine/di/installer.hpp"

namespace album {

// The album of the game context: its state over the save file, the wallpaper
// catalogue with its pictures, chest and chapter rewards, the duplicates exchange, the
// notice that lights the album's badges, what the level-won panel announces, and
// wallpaper installing. Needs the level progress and the tutorials.
class AlbumInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace album
