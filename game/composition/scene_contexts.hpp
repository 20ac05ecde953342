#pragma once
// Gives each scene its dependency-injection context. Scenes 0 (start-up), 1 (the
// game context) and 6 (the live wallpaper) are children of the application
// context; the content scenes 2 to 5 are children of the game context. A scene's
// context is installed and started when the scene loads and ends when it unloads.
#include <functional>
#include <memory>
#include <string>

#include "engine/di/context.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene_manager.hpp"

namespace composition {

// Fills a scene's context with its bindings and builds its views under `root`.
using SceneInstaller = std::function<void(engine::di::Context& context, engine::scene::Node& root)>;

class SceneContexts final {
public:
    SceneContexts(engine::scene::SceneManager& scenes, std::shared_ptr<engine::di::Context> application);
    SceneContexts(const SceneContexts&) = delete;
    SceneContexts& operator=(const SceneContexts&) = delete;

    void Register(int sceneIndex, std::string name, SceneInstaller installer);
    // The context of scene 1 while it is loaded.
    std::shared_ptr<engine::di::Context> GameContext() const { return _game.lock(); }

private:
    std::shared_ptr<engine::di::Context> ParentOf(int sceneIndex) const;

    engine::scene::SceneManager& _scenes;
    std::shared_ptr<engine::di::Context> _application;
    std::weak_ptr<engine::di::Context> _game;
};

}  // namespace composition
