/*
 * Registers what the gameplay board is made of: an adapter presenting the game model as
 * IBoardGameModel, a factory for elements, and the board model that takes both. Dependencies are
 * resolved inside the lambdas, when an object is made, so the services need not be bound before
 * this installer runs.
 */
#include "game/gameplay/board/board_installer.hpp"

#include "engine/di/context.hpp"
#include "game/gameplay/board/board_model.hpp"
#include "game/gameplay/board/game_model_board_adapter.hpp"

namespace board {

using engine::di::Context;
using elements::ElementModel;

void BoardInstaller::InstallBindings(Context& context) {
    context
        .Bind<GameModelBoardAdapter>(
            [](Context& c) { return std::make_shared<GameModelBoardAdapter>(*c.Resolve<level::GameModel>()); })
        .As<IBoardGameModel>();
    // The caller supplies the level and position for each element, while the upgrade model and the
    // broker come from the context.
    context.BindFactory<ElementModel::Factory>([](Context& c, int level, CellCoord position) {
        return std::make_shared<ElementModel>(level, position, *c.Resolve<upgrades::IUpgradeModel>(),
                                              *c.Resolve<engine::rx::MessageBroker>());
    });
    context
        .Bind<BoardModel>([](Context& c) {
            // The model receives references and no shared ownership, so these services must be
            // kept alive elsewhere for as long as it lives.
            return std::make_shared<BoardModel>(
                *c.Resolve<ElementModel::Factory>(), *c.Resolve<IBoardGameModel>(), *c.Resolve<savegame::Savegame>(),
                *c.Resolve<upgrades::IUpgradeModel>(), *c.Resolve<tutorial::ITutorialModel>(),
                *c.Resolve<IGameBoardAnimationService>(), *c.Resolve<savegame::ISavegameService>(),
                *c.Resolve<engine::platform::Random>(), *c.Resolve<lifetime::IDisposer>());
        })
        .AsSelf();
}

}  // namespace board
