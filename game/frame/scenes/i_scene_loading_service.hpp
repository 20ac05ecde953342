#pragma once
#include <functional>

#include "engine/rx/reactive_property.hpp"

namespace scenes {

// The only way scenes are loaded: one load at a time, additively, the content scene
// being left unloaded on the way.
class ISceneLoadingService {
public:
    using Callback = std::function<void()>;

    virtual ~ISceneLoadingService() = default;
    // The scene last loaded; subscribers see it change when a load completes.
    virtual const engine::rx::IReadOnlyReactiveProperty<int>& CurrentSceneIndex() const = 0;
    // `callback` (may be empty) runs once the load has completed; a request made
    // while another load runs is refused with an error and its callback never runs.
    // A load that fails is logged, its callback never runs, and the next request
    // is taken.
    virtual void LoadScene(int sceneIndex, Callback callback) = 0;
    // Back to the scene that was current before the last completed load.
    virtual void LoadPreviousScene(Callback callback) = 0;
    // Throws every loaded scene away and loads scene 0 alone; a pending load is dropped.
    virtual void ResetToInitScene() = 0;
};

}  // namespace scenes
