/*
 * Ties one element's model to its view. The constructor subscribes to the model's position,
 * selection and animation streams and to the view's mouse streams, and the handlers turn these
 * into view changes or tween sequences registered with the board animation service. Subscriptions
 * and sequences belong to one scope, which Dispose ends before it marks the model cleared. Moves
 * that use the element up call Dispose from their own completion callback.
 */
#include "game/gameplay/elements/element_controller.hpp"

#include <cmath>
#include <string>

#include "game/frame/tweens/tween_disposable.hpp"

namespace elements {

namespace {

using engine::gfx::Vec2;
using engine::tween::Ease;
using selection::ElementSelectionType;

std::string NodeName(board::CellCoord cell) {
    return "ElementView_" + std::to_string(cell.x) + "_" + std::to_string(cell.y);
}

// Straight-line distance in cells, so a diagonal counts by its length: 3 across and 4 up give 5.
float CellDistance(board::CellCoord from, board::CellCoord to) {
    const auto dx = static_cast<float>(to.x - from.x);
    const auto dy = static_cast<float>(to.y - from.y);
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

ElementController::ElementController(ElementModelPtr model, std::shared_ptr<ElementView> view,
                                     std::shared_ptr<ElementControllerServices> services,
                                     std::shared_ptr<lifetime::ITransientDisposer> disposer)
    : _model(std::move(model)), _view(std::move(view)), _services(std::move(services)), _disposer(std::move(disposer)) {
    _disposer->Add(_tweenMoveAnimation);
    ElementModel& model_ = *_model;

    // The view has to be placed here, because OnPositionChanged only updates the drawing order and
    // node name. Later movement on screen comes from the move animations.
    _view->SetPosition(CellCenter(model_.Position().Value()));
    _disposer->Add(model_.Position().Subscribe([this](const board::CellCoord& cell) { OnPositionChanged(cell); }));

    _view->SetMaskInteraction(engine::ui::SpriteMaskInteraction::VisibleInsideMask);

    // Touches name the model weakly: the streams may outlive a model let go of.
    std::weak_ptr<ElementModel> weak = _model;
    // The touch handlers hold the selection model by plain reference, so it must outlive these
    // subscriptions.
    auto& selectionModel = _services->selectionModel;
    _disposer->Add(_view->OnMouseDownObservable().Subscribe([weak, &selectionModel](const engine::rx::Unit&) {
        if (auto element = weak.lock()) selectionModel.OnMouseDown(element);
    }));
    _disposer->Add(_view->OnMouseUpObservable().Subscribe([weak, &selectionModel](const engine::rx::Unit&) {
        if (auto element = weak.lock()) selectionModel.OnMouseUp(element);
    }));
    _disposer->Add(_view->OnMouseEnterObservable().Subscribe([weak, &selectionModel](const engine::rx::Unit&) {
        if (auto element = weak.lock()) selectionModel.OnMouseOver(element);
    }));

    // These handlers capture `this`, so they must end before the controller does; the destructor
    // sees to that through Dispose.
    _disposer->Add(model_.Selected().Subscribe([this](const ElementSelectionType& type) { OnSelectionChanged(type); }));
    _disposer->Add(model_.MoveAnimationSubject().Subscribe(
        [this](const ElementMoveAnimationData& data) { OnMoveAnimation(data); }));
    _disposer->Add(model_.TransformAnimationSubject().Subscribe(
        [this](const ElementTransformAnimationData& data) { OnTransformAnimation(data); }));

    // The model's level is read once for the first picture. Later pictures come from the NewLevel
    // of a transform animation, at the moment its sequence reaches the change.
    ShowLevel(model_.Level().Value());

    _disposer->Add(_services->boardModel.BoardAlpha().Subscribe([this](float alpha) {
        _view->SetAlpha(alpha);
        _view->SetVisible(alpha > 0);
    }));

    model_.Add(_disposer);
}

ElementController::~ElementController() { Dispose(); }

void ElementController::Dispose() {
    if (_disposed) return;
    // Set before the teardown begins, so a nested call from a callback, or the later one from the
    // destructor, returns at once.
    _disposed = true;
    // Held while the scope ends: a tween finishing inside it may be what called us.
    auto model = std::move(_model);
    auto view = std::move(_view);
    auto disposer = std::move(_disposer);
    disposer->Dispose();
    // Goes through the local copy, since `_model` was emptied by the move above.
    model->SetCleared(true);
}

Vec2 ElementController::CellCenter(board::CellCoord cell) const { return _services->boardView.CellCenter(cell); }

void ElementController::OnPositionChanged(board::CellCoord cell) {
    // Lower rows draw in front of higher ones.
    _view->SetSortingOrder(-cell.y);
    _view->GetNode().SetName(NodeName(cell));
}

void ElementController::OnSelectionChanged(ElementSelectionType type) {
    switch (type) {
        case ElementSelectionType::None:
        case ElementSelectionType::Chain: OnChainSelected(type == ElementSelectionType::Chain); break;
        case ElementSelectionType::Swap:
            _view->SetSelected(true);
            _view->SetLineVisible(false);
            break;
        // Leaves the highlight and the line as they were.
        case ElementSelectionType::Combine: break;
    }
}

void ElementController::OnChainSelected(bool selected) {
    _view->SetSelected(selected);
    // When deselected, `previous` stays null and the line is hidden below. The same happens to the
    // chain element that has no predecessor.
    const ElementModelPtr previous = selected ? _services->selectionModel.PenultimateChainElement() : nullptr;
    // Each new chain element draws the segment back to its predecessor.
    const bool showLine = previous != nullptr && previous != _model;
    if (showLine) {
        _view->SetLinePositions(CellCenter(_model->Position().Value()), CellCenter(previous->Position().Value()));
    }
    _view->SetLineVisible(showLine);
}

engine::tween::Tween ElementController::MoveTo(board::CellCoord cell, double duration, Ease ease) {
    // The tween holds a raw pointer to the view. Dispose keeps the view in a local until the scope
    // has ended, so tweens stopped there do not outlive it.
    ElementView* view = _view.get();
    return _services->tweens
        .To([view] { return view->Position(); }, [view](Vec2 position) { view->SetPosition(position); },
            CellCenter(cell), duration)
        .SetEase(ease);
}

engine::tween::Tween ElementController::ScaleToZero(double duration, Ease ease) {
    engine::scene::Transform* transform = &_view->GetTransform();
    return _services->tweens
        .To([transform] { return transform->LocalScale(); },
            [transform](engine::gfx::Vec3 scale) { transform->SetLocalScale(scale); }, engine::gfx::Vec3{0, 0, 0},
            duration)
        .SetEase(ease);
}

// Moves share the single slot `_tweenMoveAnimation`, whereas RunRegistered adds each handle to the
// scope, so an evolve sequence does not take the place of a move.
void ElementController::RunMove(const engine::tween::Sequence& sequence) {
    auto handle = tweens::ToDisposable(sequence, false);
    _services->boardAnimationService.RegisterAnimation(handle);
    _tweenMoveAnimation->Set(handle);
}

void ElementController::RunRegistered(const engine::tween::Sequence& sequence) {
    auto handle = tweens::ToDisposable(sequence, false);
    _services->boardAnimationService.RegisterAnimation(handle);
    _disposer->Add(handle);
}

void ElementController::OnMoveAnimation(const ElementMoveAnimationData& data) {
    const auto& drop = _services->elementsConfig.GetDropAnimationSettings();
    const auto& combine = _services->elementsConfig.GetCombineAnimationSettings();
    const auto& wave = _services->elementsConfig.GetWaveAnimationSettings();
    auto& tweens = _services->tweens;
    ElementView* view = _view.get();
    switch (data.Type) {
        case ElementMoveAnimationType::None: return;
        case ElementMoveAnimationType::Drop:
        case ElementMoveAnimationType::SwapBooster: {
            // MoveTo starts from the view's current position, so the view is first put on the cell
            // where the path begins.
            _view->SetPosition(CellCenter(data.InitialPosition));
            // Time grows with distance, which keeps the speed constant: at 0.1 seconds per cell, a
            // fall from row 6 to row 2 takes 0.4 seconds.
            const double duration = drop.DropTime() * CellDistance(data.InitialPosition, data.FinalPosition);
            auto bounce = tweens.Punch([view] { return view->Position(); },
                                       [view](Vec2 position) { view->SetPosition(position); },
                                       Vec2{0, drop.BounceDistance()}, drop.BounceTime(), drop.BounceVibrato(), 1);
            bounce.SetEase(Ease::Linear);
            // The bounce is appended, not joined, so it starts only after the element has reached
            // its cell.
            RunMove(tweens.CreateSequence().Append(MoveTo(data.FinalPosition, duration, Ease::Linear)).Append(bounce));
            return;
        }
        case ElementMoveAnimationType::ConnectChain: {
            auto sequence = tweens.CreateSequence()
                                .Append(MoveTo(data.FinalPosition, combine.CombineTime(), combine.CombineEase()))
                                .Join(ScaleToZero(combine.CombineTime(), Ease::InSine));
            // The element shrinks to nothing while it travels, and its controller ends itself on
            // completion.
            sequence.OnComplete([this] { Dispose(); });
            RunMove(sequence);
            return;
        }
        case ElementMoveAnimationType::CollectTarget: {
            const Vec2 from = CellCenter(data.InitialPosition);
            // Level and amount are taken now and captured by value, so the callback after
            // KCollectDelay does not depend on later changes to the model.
            const int level = _model->Level().Value();
            const int amount = _model->Amount();
            auto sequence = tweens.CreateSequence().AppendInterval(KCollectDelay).AppendCallback([this, from, level, amount] {
                // The particle hook may be unset; the sequence then still runs to its end and
                // disposes of the element.
                if (_services->spawnTargetParticles) _services->spawnTargetParticles(from, level, amount);
            });
            sequence.OnComplete([this] { Dispose(); });
            RunRegistered(sequence);
            return;
        }
        case ElementMoveAnimationType::OrganizeBooster: {
            // With the default timings, an element from row 4 waits 0.3 + 0.1 * 4 = 0.7 seconds
            // and lifts for 1.1 - 0.7 = 0.4, so all lifts end at 1.1. The settings must keep this
            // delay below MoveUpDuration for the highest row, or no time is left for the lift.
            const double delay = wave.InitialDelay() + wave.DelayDistanceMultipler() * data.InitialPosition.y;
            const double fall =
                wave.MoveDownDuration() + wave.MoveDownDistanceMultiplier() * (board::Board::Size - data.FinalPosition.y);
            // The top cell is in the destination column, so any sideways movement happens during
            // the lift and the fall is straight down.
            const board::CellCoord top{data.FinalPosition.x, board::Board::Size - 1};
            auto sequence = tweens.CreateSequence()
                                .AppendInterval(delay)
                                .Append(MoveTo(top, wave.MoveUpDuration() - delay, wave.MoveUpEase()))
                                .Append(MoveTo(data.FinalPosition, fall, wave.MoveDownEase()));
            sequence.SetEase(wave.SequenceEase());
            RunMove(sequence);
            return;
        }
        case ElementMoveAnimationType::CombineBooster: {
            _view->SetTrailVisible(true);
            const double duration = combine.CombineTime() * 1.5;
            auto sequence = tweens.CreateSequence()
                                .AppendInterval(KCombineBoosterDelay)
                                .Append(MoveTo(data.FinalPosition, duration, combine.CombineEase()))
                                .Join(ScaleToZero(duration, Ease::InCubic));
            sequence.OnComplete([this] { Dispose(); });
            RunMove(sequence);
            return;
        }
    }
}

void ElementController::OnTransformAnimation(const ElementTransformAnimationData& data) {
    switch (data.Type) {
        case ElementTransformAnimationType::None: return;
        case ElementTransformAnimationType::ConnectChain:
        case ElementTransformAnimationType::Upgrade:
        case ElementTransformAnimationType::EvolveBooster:
            StartEvolveAnimation(data.PreviousLevel, data.NewLevel);
            return;
        case ElementTransformAnimationType::CombineBooster:
            StartCombineEvolveAnimation(data.PreviousLevel, data.NewLevel);
            return;
    }
}

void ElementController::ShowEvolveEffects(int previousLevel, int newLevel) {
    _view->TriggerEvolveAnimation();
    auto& effects = _services->elementEffectFactory;
    const Vec2 position = _view->Position();
    // Levels 4 and 5 share tier index 0 and get the plain burst; going from 5 to 6 changes the
    // index to 1 and gets the next-tier burst.
    if (configs::ElementsConfig::GetTierIndex(previousLevel) == configs::ElementsConfig::GetTierIndex(newLevel)) {
        effects.CreateTransformEffect(position);
    } else {
        effects.CreateNextTierTransformEffect(position);
    }
    effects.CreateWaveExplosion(position);
}

void ElementController::StartEvolveAnimation(int previousLevel, int newLevel) {
    ShowEvolveEffects(previousLevel, newLevel);
    // The effects are already playing while the old picture stays for one KEvolveStep. The closing
    // interval keeps the registered animation running for another step after the change.
    RunRegistered(_services->tweens.CreateSequence()
                      .AppendInterval(KEvolveStep)
                      .AppendCallback([this, newLevel] {
                          ShowLevel(newLevel);
                          _services->audioService.PlayElementEvolveSfx();
                      })
                      .AppendInterval(KEvolveStep));
}

void ElementController::StartCombineEvolveAnimation(int previousLevel, int newLevel) {
    // Half of CombineTime after the booster delay, while the pieces drawn in travel for 1.5 times
    // CombineTime. If both start together with a CombineTime of 0.4, the effects begin 0.2 seconds
    // after the delay and the pieces arrive at 0.6.
    const double wait = _services->elementsConfig.GetCombineAnimationSettings().CombineTime() * 0.5 + KCombineBoosterDelay;
    RunRegistered(_services->tweens.CreateSequence()
                      .AppendInterval(wait)
                      .AppendCallback([this, previousLevel, newLevel] { ShowEvolveEffects(previousLevel, newLevel); })
                      .AppendInterval(KEvolveStep)
                      .AppendCallback([this, newLevel] { ShowLevel(newLevel); })
                      .AppendInterval(KEvolveStep));
}

void ElementController::ShowLevel(int level) { _view->SetElementSprite(_services->sprites.GetElementSprite(level)); }

}  // namespace elements
