#pragma once
// At each level start, unless a tutorial is running, the goal banner slides down
// from above the screen with the picture of the element to collect and how many,
// stays a moment and slides back up. A new start completes a banner still moving.
#include <memory>

#include "engine/di/initializable.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/views/i_view_pool.hpp"
#include "game/gameplay/elements/element_sprites.hpp"
#include "game/gameplay/gameplay_scene/level_goal_view.hpp"
#include "game/gameplay/level/game_model.hpp"
#include "game/gameplay/tutorial/i_tutorial_model.hpp"

namespace gameplay_scene {

class LevelGoalController final : public engine::di::IInitializable {
public:
    static constexpr const char* KGoalTextFormat = "Collect {0} Elements";
    static constexpr double KMoveDuration = 0.5;
    static constexpr double KHoldDuration = 2.0;

    LevelGoalController(views::IViewPool<LevelGoalView>& viewPool, level::GameModel& gameModel,
                        elements::ElementSprites& elementSprites, const tutorial::ITutorialModel& tutorialModel,
                        engine::tween::TweenManager& tweens, lifetime::IDisposer& disposer);

    void Initialize() override;

private:
    void OnLevelStart();

    views::IViewPool<LevelGoalView>& _viewPool;
    level::GameModel& _gameModel;
    elements::ElementSprites& _elementSprites;
    const tutorial::ITutorialModel& _tutorialModel;
    engine::tween::TweenManager& _tweens;
    lifetime::IDisposer& _disposer;
    std::shared_ptr<engine::rx::SerialDisposable> _tweenDisposable = std::make_shared<engine::rx::SerialDisposable>();
    std::shared_ptr<LevelGoalView> _view;
};

}  // namespace gameplay_scene
