#pragma once
#include <memory>

#include "engine/di/factory.hpp"
#include "engine/di/initializable.hpp"
#include "game/frame/lifetime/disposer.hpp"

namespace hud {

// Wires one of a scene's entry buttons (quests, album) through its controller's
// factory when the scene starts, for the scene's lifetime.
template <class Controller, class View>
class SceneButtonInitializer final : public engine::di::IInitializable {
public:
    using Factory = engine::di::Factory<Controller, View&, lifetime::IDisposer&>;

    SceneButtonInitializer(Factory& factory, View& view, lifetime::IDisposer& disposer)
        : _factory(factory), _view(view), _disposer(disposer) {}

    void Initialize() override { _controller = _factory.Create(_view, _disposer); }

private:
    Factory& _factory;
    View& _view;
    lifetime::IDisposer& _disposer;
    std::shared_ptr<Controller> _controller;
};

}  // namespace hud
