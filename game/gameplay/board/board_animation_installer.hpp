#pragma once
#include "engine/di/installer.hpp"

namespace board {

// Game context: the GameBoardAnimationService under IGameBoardAnimationService.
class BoardAnimationInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace board
