#pragma once
#include "engine/di/installer.hpp"

namespace level_won {

// The gameplay scene's level-won panel: WinLevelController, acting on every
// LevelCompletedEvent. The scene binds IBackgroundPicture and the slot machine's ISpinsReward; the
// view template and the game's services come from the contexts above.
class LevelWonInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace level_won
