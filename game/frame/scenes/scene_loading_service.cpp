/*
 * Swaps the content scene by asking the scene manager for an unload and a load, and publishes the
 * new index once they are done. LoadScene gathers the operations, After watches the last of them,
 * and the result goes to Complete or Fail. _loading bars a second request in between, while
 * _serialDisposable holds the handle that lets a reset or the disposer drop the pending
 * completion.
 */
#include "game/frame/scenes/scene_loading_service.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/async_operation.hpp"

#include "engine/platform/log.hpp"

namespace scenes {

using engine::scene::AsyncOperation;

namespace {

// Runs `done` with the failed operation, if any, when `operations` have all
// completed, unless the returned handle was disposed first. The scene manager
// performs its operations in request order, so the last one requested completes
// after the others.
engine::rx::Disposable After(std::vector<std::shared_ptr<AsyncOperation>> operations,
                             std::function<void(const AsyncOperation* failed)> done) {
    auto cancelled = std::make_shared<bool>(false);
    // Taken before the vector moves into the lambda, which then keeps the operations alive. The
    // list must not be empty, since back() needs an element.
    auto& last = *operations.back();
    last.OnCompleted([cancelled, operations = std::move(operations), done = std::move(done)] {
        if (*cancelled) return;
        const auto failed = std::find_if(operations.begin(), operations.end(),
                                         [](const auto& operation) { return operation->Failed(); });
        done(failed == operations.end() ? nullptr : failed->get());
    });
    return engine::rx::MakeDisposable([cancelled] { *cancelled = true; });
}

int ActiveIndex(const engine::scene::SceneManager& sceneManager) {
    const auto* active = sceneManager.ActiveScene();
    return active ? active->BuildIndex() : SceneIndex::INIT;
}

}  // namespace

SceneLoadingService::SceneLoadingService(lifetime::IDisposer& disposer, engine::scene::SceneManager& sceneManager)
    : _sceneManager(sceneManager), _currentSceneIndex(ActiveIndex(sceneManager)) {
    disposer.Add(_serialDisposable);
    if (!SceneIsLoadedOrActive(SceneIndex::INIT)) ResetToInitScene();
}

bool SceneLoadingService::SceneIsLoadedOrActive(int sceneIndex) const {
    const auto* active = _sceneManager.ActiveScene();
    return _sceneManager.IsLoaded(sceneIndex) || (active && active->BuildIndex() == sceneIndex);
}

void SceneLoadingService::LoadScene(int sceneIndex, Callback callback) {
    if (_loading) {
        engine::platform::Log::Error("Cannot Load Scene. Scene loading already in progress. Scene Index: " +
                                     std::to_string(sceneIndex));
        return;
    }
    _loading = true;

    std::vector<std::shared_ptr<AsyncOperation>> operations;
    const int current = _currentSceneIndex.Value();
    // Scenes 0 and 1 are not unloaded here: going from 3 to 4 queues an unload of 3 and a load of
    // 4, going from 0 to 2 only the load.
    const bool unloadsCurrent = current != SceneIndex::INIT && current != SceneIndex::GAMECONTEXT;
    if (unloadsCurrent) operations.push_back(_sceneManager.UnloadSceneAsync(current));
    // Asking for the content scene that is current reloads it rather than leaving
    // no content scene at all.
    if (!SceneIsLoadedOrActive(sceneIndex) || (unloadsCurrent && sceneIndex == current)) {
        operations.push_back(_sceneManager.LoadSceneAsync(sceneIndex));
    }
    // Reached when a resident scene, say 1, is asked for from scene 0 while already loaded; the
    // callback then runs before LoadScene returns.
    if (operations.empty()) {
        Complete(sceneIndex, callback);
        return;
    }
    _serialDisposable->Set(After(std::move(operations), [this, sceneIndex, callback](const AsyncOperation* failed) {
        if (failed) {
            Fail(sceneIndex, *failed);
        } else {
            Complete(sceneIndex, callback);
        }
    }));
}

void SceneLoadingService::Fail(int sceneIndex, const AsyncOperation& failed) {
    _loading = false;
    engine::platform::Log::Error("Cannot Load Scene. Loading failed: " + failed.Error() +
                                 ". Scene Index: " + std::to_string(sceneIndex));
}

// The old index is saved before it is overwritten, so after going from 3 to 4 LoadPreviousScene
// asks for 3. _loading is cleared before the callback so that the callback may itself start a
// load.
void SceneLoadingService::Complete(int sceneIndex, const Callback& callback) {
    _previousSceneIndex = _currentSceneIndex.Value();
    _currentSceneIndex.SetValue(sceneIndex);
    _loading = false;
    if (callback) callback();
}

void SceneLoadingService::ResetToInitScene() {
    // Comes first: a completion still pending would otherwise set the index to its own scene after
    // the reset.
    _serialDisposable->Set(nullptr);
    _loading = false;
    _currentSceneIndex.SetValue(SceneIndex::INIT);
    _sceneManager.LoadSceneAsync(SceneIndex::INIT, engine::scene::LoadSceneMode::Single);
}

}  // namespace scenes
