#pragma once
#include "engine/di/initializable.hpp"
#include "game/gameplay/hud/quest_button_controller.hpp"

namespace hud {

// Wires a scene's quest button when the scene starts, for the scene's lifetime.
class QuestButtonInitializer final : public engine::di::IInitializable {
public:
    QuestButtonInitializer(QuestButtonController::Factory& factory, QuestButtonView& view, lifetime::IDisposer& disposer)
        : _factory(factory), _view(view), _disposer(disposer) {}

    void Initialize() override { _controller = _factory.Create(_view, _disposer); }

private:
    QuestButtonController::Factory& _factory;
    QuestButtonView& _view;
    lifetime::IDisposer& _disposer;
    std::shared_ptr<QuestButtonController> _controller;
};

}  // namespace hud
