#pragma once
// The game put together: the application context (engine objects, configuration,
// application-wide services), the scenes with their contexts, and the frame tick
// of every context. Building it starts the program in scene 0, whose start-up
// decides whether the run becomes the game or the live wallpaper.
#include <memory>

#include "engine/di/context.hpp"
#include "engine/rx/disposable.hpp"
#include "game/composition/engine_services.hpp"
#include "game/composition/scene_contexts.hpp"
#include "game/composition/sdk_installers.hpp"

namespace composition {

class GameComposition final {
public:
    // `sdk`: the installers that reach the device's SDKs, the device's own unless a
    // headless test hands in doubles.
    explicit GameComposition(EngineServices services, SdkInstallers sdk = SdkInstallers::Device());
    GameComposition(const GameComposition&) = delete;
    GameComposition& operator=(const GameComposition&) = delete;
    ~GameComposition();

    engine::di::Context& Application() { return *_application; }
    const SceneContexts& Scenes() const { return _scenes; }

private:
    void RegisterScenes(SdkInstallers sdk);

    std::shared_ptr<engine::di::Context> _application;
    SceneContexts _scenes;
    std::optional<int64_t> _openedFromNotification;
    engine::rx::Disposable _tick;
};

}  // namespace composition
