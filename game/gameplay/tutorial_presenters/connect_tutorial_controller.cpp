#include "game/gameplay/tutorial_presenters/connect_tutorial_controller.hpp"

#include "engine/scene/weak_handle.hpp"
#include "game/frame/views/view_tweens.hpp"
#include "game/frame/views/view_parts.hpp"
#include "game/frame/tweens/tween_disposable.hpp"

namespace tutorial_presenters {

using tutorial::ConnectTutorialType;

ConnectTutorialController::ConnectTutorialController(ViewBuilder buildView, tutorial::ITutorialModel& tutorialModel,
                                                     const tutorial::ITutorialConfig& tutorialConfig,
                                                     const selection::IElementSelectionModel& elementSelectionModel,
                                                     engine::tween::TweenManager& tweens,
                                                     lifetime::IDisposer& disposer)
    : _buildView(std::move(buildView)),
      _tutorialModel(tutorialModel),
      _tutorialConfig(tutorialConfig),
      _elementSelectionModel(elementSelectionModel),
      _tweens(tweens),
      _disposer(disposer) {}

void ConnectTutorialController::Initialize() {
    _disposer.Add(_tutorialModel.ConnectTutorial().Subscribe(
        [this](ConnectTutorialType type) { HandleTutorial(type); }));
    lifetime::OnDisposal(_disposer, [this] {
        _alive.End();
        if (_animation) _animation->Dispose();
        Hide();
    });
}

bool ConnectTutorialController::ViewLive() const { return _view && !engine::scene::IsNullOrDestroyed(_view); }

void ConnectTutorialController::HandleTutorial(ConnectTutorialType type) {
    _chainSlot->Set(nullptr);
    if (ViewLive()) _view->SetFingerVisible(false);
    switch (type) {
        case ConnectTutorialType::ConnectHorizontal:
            Show();
            _view->SetSpeechBubbleText(_tutorialConfig.ConnectHorizontalText());
            FollowChain(false);
            return;
        case ConnectTutorialType::PrepareDiagonal:
            if (ViewLive()) Animate(_tweens.CreateSequence().Append(tutorial::BubbleTo(_tweens, _view->Mascot(), 0)));
            return;
        case ConnectTutorialType::ConnectDiagonal:
            if (!ViewLive()) {
                Show();
                _view->SetSpeechBubbleText(_tutorialConfig.ConnectDiagonalText());
                FollowChain(true);
                return;
            }
            {
                // Held in the chain's slot: a diagonal chain made before the bubble is
                // back cancels it, finger and all.
                auto back = _tweens.CreateSequence()
                                .AppendInterval(KBubbleBackDelay)
                                .Append(tutorial::BubbleTo(_tweens, _view->Mascot(), 1))
                                .OnComplete(_alive.Guard([this] {
                                    _view->SetSpeechBubbleText(_tutorialConfig.ConnectDiagonalText());
                                    FollowChain(true);
                                }));
                _chainSlot->Set(tweens::ToDisposable(back, false));
            }
            return;
        case ConnectTutorialType::Finished:
            if (ViewLive()) Animate(FinishSequence());
            return;
    }
}

engine::tween::Sequence ConnectTutorialController::FinishSequence() {
    const auto& mascot = _view->Mascot();
    const float away = mascot.restX + mascot.birdGroup.Size().x;
    return _tweens.CreateSequence()
        .Append(tutorial::BubbleTo(_tweens, mascot, 0))
        .AppendCallback(_alive.Guard([this] { _view->SetSpeechBubbleText(_tutorialConfig.ConnectFinishedText()); }))
        .AppendInterval(KFinishPause)
        .Append(tutorial::BubbleTo(_tweens, mascot, 1))
        .AppendInterval(KFinishReadTime)
        .Append(tutorial::BubbleTo(_tweens, mascot, 0))
        .Append(views::AnchoredXTo(_tweens, views::WeakOf(mascot.birdGroup), away, KLeaveTime))
        .AppendCallback(_alive.Guard([this] { Hide(); }));
}

void ConnectTutorialController::Show() {
    if (!ViewLive()) _view = _buildView();
    _view->SetVisible(true);
    Animate(tutorial::MascotEntrance(_tweens, _view->Mascot(), false));
}

void ConnectTutorialController::Hide() {
    _chainSlot->Set(nullptr);
    if (ViewLive()) _view->SetVisible(false);
}

void ConnectTutorialController::FollowChain(bool diagonal) {
    _view->SetDiagonalFingerTutorial(diagonal);
    _chainSlot->Set(_elementSelectionModel.ChainConnectResult().Subscribe(
        [this](const selection::ChainConnectResult& chain) {
            if (ViewLive()) _view->SetFingerVisible(chain.NumberOfInitialElements <= 0);
        }));
}

void ConnectTutorialController::Animate(const engine::tween::Sequence& sequence) {
    // A new animation finishes the one before at once, so the mascot never stops halfway.
    if (auto previous = std::exchange(_animation, nullptr)) previous->Dispose();
    _animation = tweens::ToDisposable(sequence, true);
}

}  // namespace tutorial_presenters
