/*
 * Shows one pooled banner at level starts, driving it with a single tween sequence. The view is
 * spawned at the first start and reused, and _tweenDisposable holds the running sequence, so a new
 * start or the scene's end finishes the old one first.
 */
#include "game/gameplay/gameplay_scene/level_goal_controller.hpp"

#include <string>

#include "game/frame/tweens/tween_disposable.hpp"
#include "game/frame/views/view_parts.hpp"
#include "game/frame/views/view_tweens.hpp"

namespace gameplay_scene {

namespace {

std::string GoalText(int targetRequired) {
    std::string text = LevelGoalController::KGoalTextFormat;
    const std::string placeholder = "{0}";
    // Replaces the first placeholder only, so 12 gives "Collect 12 Elements". The format must
    // contain it: otherwise find returns npos and replace throws std::out_of_range.
    text.replace(text.find(placeholder), placeholder.size(), std::to_string(targetRequired));
    return text;
}

}  // namespace

LevelGoalController::LevelGoalController(views::IViewPool<LevelGoalView>& viewPool, level::GameModel& gameModel,
                                         elements::ElementSprites& elementSprites,
                                         const tutorial::ITutorialModel& tutorialModel,
                                         engine::tween::TweenManager& tweens, lifetime::IDisposer& disposer)
    : _viewPool(viewPool),
      _gameModel(gameModel),
      _elementSprites(elementSprites),
      _tutorialModel(tutorialModel),
      _tweens(tweens),
      _disposer(disposer) {
    _disposer.Add(_tweenDisposable);
}

void LevelGoalController::Initialize() {
    _disposer.Add(_gameModel.StartLevel().Subscribe([this](engine::rx::Unit) {
        if (!_tutorialModel.AnyTutorialActive().Value()) OnLevelStart();
    }));
}

void LevelGoalController::OnLevelStart() {
    if (!_view) _view = _viewPool.Spawn(_disposer);
    // Completes a banner still moving, which hides it, before this one shows.
    _tweenDisposable->Set(nullptr);
    _view->SetVisible(true);
    _view->SetGoalIcon(_elementSprites.GetElementSprite(_gameModel.TargetLevel()));
    _view->SetGoalText(GoalText(_gameModel.TargetRequired()));

    auto& content = _view->ContentTransform();
    // Half the canvas plus the whole banner: a canvas 1920 high and a banner 225 high give 960 +
    // 225 = 1185. Read at each start, so a resized canvas is followed.
    const float hiddenY = _view->CanvasRect().Rect().height / 2 + content.Size().y;
    content.anchoredPosition = {0, hiddenY};
    const auto contentHandle = views::WeakOf(content);
    auto sequence = _tweens.CreateSequence()
                        .Append(views::AnchoredYTo(_tweens, contentHandle, 0, KMoveDuration)
                                    .SetEase(engine::tween::Ease::OutBack))
                        .AppendInterval(KHoldDuration)
                        .Append(views::AnchoredYTo(_tweens, contentHandle, hiddenY, KMoveDuration)
                                    .SetEase(engine::tween::Ease::InBack))
                        .OnComplete([view = std::weak_ptr<LevelGoalView>(_view)] {
                            // The sequence holds the view weakly, as it may outlast the banner; a
                            // destroyed view is left alone.
                            if (auto live = view.lock(); live && !live->IsDestroyed()) live->SetVisible(false);
                        });
    // True makes disposal complete the sequence, so its OnComplete still hides the banner.
    _tweenDisposable->Set(tweens::ToDisposable(sequence, true));
}

}  // namespace gameplay_scene
