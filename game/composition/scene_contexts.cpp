/*
 * Gives each registered scene a context of its own: created under the right parent when the scene
 * is built, filled by its installer, then started, and ended by the function returned to the scene
 * manager.
 */
#include "game/composition/scene_contexts.hpp"

#include <stdexcept>

#include "game/frame/scenes/scene_index.hpp"

namespace composition {

using scenes::SceneIndex;

SceneContexts::SceneContexts(engine::scene::SceneManager& scenes, std::shared_ptr<engine::di::Context> application)
    : _scenes(scenes), _application(std::move(application)) {}

std::shared_ptr<engine::di::Context> SceneContexts::ParentOf(int sceneIndex) const {
    // Both ends are included. Scenes outside the range, the game context among them, hang directly
    // under the application context.
    const bool contentScene = sceneIndex >= SceneIndex::WELCOME && sceneIndex <= SceneIndex::COLLECTION;
    if (!contentScene) return _application;
    auto game = _game.lock();
    // The game context is held weakly, so it may be gone, or still referenced elsewhere but
    // already ended. Neither can serve as a parent.
    if (!game || game->IsEnded())
        throw std::logic_error("Scene " + std::to_string(sceneIndex) +
                               " needs the game context, scene 1, loaded first");
    return game;
}

void SceneContexts::Register(int sceneIndex, std::string name, SceneInstaller installer) {
    // The callback captures `this`, so this object must outlive the registered scenes.
    _scenes.RegisterScene(sceneIndex, std::move(name),
                          [this, sceneIndex, installer = std::move(installer)](engine::scene::Node& root) {
                              auto context = ParentOf(sceneIndex)->CreateChild();
                              installer(*context, root);
                              // Remembered before Start, so the game context can already be found
                              // as a parent while it starts.
                              if (sceneIndex == SceneIndex::GAMECONTEXT) _game = context;
                              context->Start();
                              return [context] { context->End(); };
                          });
}

}  // namespace composition
