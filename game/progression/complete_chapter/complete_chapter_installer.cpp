/*
 * Registers the factory that builds the chapter-complete controller from services resolved out of
 * the context.
 */
#include "game/progression/complete_chapter/complete_chapter_installer.hpp"

#include "engine/di/context.hpp"
#include "game/gameplay/level/game_model.hpp"
#include "game/progression/complete_chapter/complete_chapter_controller.hpp"

namespace complete_chapter {

using engine::di::Context;

void CompleteChapterInstaller::InstallBindings(Context& context) {
    context
        .Bind<CompleteChapterController>([](Context& c) {
            // CurrentLevel() is handed over as the property, not its value, so the controller
            // reads the level when an event arrives. The controller holds the services by
            // reference, so they must outlive it.
            return std::make_shared<CompleteChapterController>(
                engine::di::Lazy<CompleteChapterView>(c), *c.Resolve<configs::LevelConfig>(),
                c.Resolve<level::GameModel>()->CurrentLevel(), *c.Resolve<controls::OverlayCameraView>(),
                *c.Resolve<audio::IAudioService>(), *c.Resolve<engine::assets::ArtKit>(),
                *c.Resolve<engine::rx::MessageBroker>(), *c.Resolve<lifetime::IDisposer>());
        })
        .AsSelf();
}

}  // namespace complete_chapter
