#pragma once
#include <memory>

#include "engine/rx/disposable.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/scenes/i_scene_loading_service.hpp"
#include "game/frame/scenes/scene_index.hpp"

namespace scenes {

class SceneLoadingService final : public ISceneLoadingService {
public:
    // Starts from the engine's active scene; when scene 0 is neither loaded nor
    // active (the program started elsewhere) it resets to scene 0 at once.
    SceneLoadingService(lifetime::IDisposer& disposer, engine::scene::SceneManager& sceneManager);

    const engine::rx::IReadOnlyReactiveProperty<int>& CurrentSceneIndex() const override {
        return _currentSceneIndex;
    }
    void LoadScene(int sceneIndex, Callback callback) override;
    void LoadPreviousScene(Callback callback) override { LoadScene(_previousSceneIndex, std::move(callback)); }
    void ResetToInitScene() override;

    // True from the start of a load until its completion.
    bool Loading() const { return _loading; }
    int PreviousSceneIndex() const { return _previousSceneIndex; }

private:
    bool SceneIsLoadedOrActive(int sceneIndex) const;
    void Complete(int sceneIndex, const Callback& callback);
    // A scene that could not be built: the error is logged, the callback dropped,
    // the scene indices stay, and the next request is taken.
    void Fail(int sceneIndex, const engine::scene::AsyncOperation& failed);

    engine::scene::SceneManager& _sceneManager;
    engine::rx::ReactiveProperty<int> _currentSceneIndex;
    int _previousSceneIndex = SceneIndex::GAMEPLAY;
    // The completion of the load in progress; emptied by a reset so it never runs.
    std::shared_ptr<engine::rx::SerialDisposable> _serialDisposable = std::make_shared<engine::rx::SerialDisposable>();
    bool _loading = false;
};

}  // namespace scenes
