/*
 * Registers the board animation service behind its interface, so users depend on that alone; the
 * disposer it receives is resolved when the lambda runs.
 */
#include "game/gameplay/board/board_animation_installer.hpp"

#include "engine/di/context.hpp"
#include "game/gameplay/board/game_board_animation_service.hpp"

namespace board {

using engine::di::Context;

void BoardAnimationInstaller::InstallBindings(Context& context) {
    context
        .Bind<GameBoardAnimationService>([](Context& c) {
            return std::make_shared<GameBoardAnimationService>(*c.Resolve<lifetime::IDisposer>());
        })
        .As<IGameBoardAnimationService>();
}

}  // namespace board
