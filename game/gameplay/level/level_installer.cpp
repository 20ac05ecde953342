/*
 * Registers the level's GameModel in the container with a factory that resolves its constructor
 * arguments from the context handed to it.
 */
#include "game/gameplay/level/level_installer.hpp"

#include "engine/di/context.hpp"
#include "game/gameplay/level/game_model.hpp"

namespace level {

using engine::di::Context;

void LevelInstaller::InstallBindings(Context& context) {
    context
        .Bind<GameModel>([](Context& c) {
            // Each resolved pointer is dereferenced on the spot, so these types must be resolvable
            // by the time the factory runs.
            return std::make_shared<GameModel>(
                *c.Resolve<configs::GameConfig>(), *c.Resolve<configs::LevelConfig>(),
                *c.Resolve<savegame::Savegame>(), *c.Resolve<pausing::IPauseService>(),
                *c.Resolve<board::IGameBoardAnimationService>(), *c.Resolve<savegame::ISavegameService>(),
                *c.Resolve<analytics::IAnalyticsService>(), *c.Resolve<lifetime::IDisposer>(),
                *c.Resolve<engine::loop::FrameScheduler>());
        })
        .AsSelf();
}

}  // namespace level
