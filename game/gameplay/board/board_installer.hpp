#pragma once
#include "engine/di/installer.hpp"

namespace board {

// Gameplay scene: the GameModel as IBoardGameModel, ElementModel::Factory and the BoardModel (as itself, with its
// initialise and dispose hooks). Element events go to the game-wide message broker.
class BoardInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace board
