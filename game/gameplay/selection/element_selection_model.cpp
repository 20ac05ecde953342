/*
 * Turns pointer events on board elements into chains, swaps and combines. The mode in
 * _selectionType is derived from board interaction, the chosen booster and the tutorial overlay,
 * and the pointer handlers branch on it. In chain mode a press starts the chain, moving over
 * elements grows or shortens it, and release merges or drops it, while _chainConnectResult follows
 * each change of the chain's length. Swap and combine picks are passed on to the boosters.
 */
#include "game/gameplay/selection/element_selection_model.hpp"

#include "game/gameplay/core/elements_combined_event.hpp"

namespace selection {

using elements::ElementModel;
using elements::ElementModelPtr;

// GetChainResult(0) runs in the initializer list and reads _chainElements and _gameModel, so both
// must be declared before _chainConnectResult. The subscriptions capture `this`, so the disposer
// must end no later than the model.
ElementSelectionModel::ElementSelectionModel(board::IBoardGameModel& gameModel, board::BoardModel& boardModel,
                                             tutorial::ITutorialModel& tutorialModel, ISelectionFeedback& feedback,
                                             ISelectionBoosters& boosters, engine::rx::MessageBroker& messageBroker,
                                             lifetime::IDisposer& disposer)
    : _gameModel(gameModel),
      _boardModel(boardModel),
      _tutorialModel(tutorialModel),
      _feedback(feedback),
      _boosters(boosters),
      _messageBroker(messageBroker),
      _chainConnectResult(GetChainResult(0)) {
    disposer.Add(_chainElements.ObserveCountChanged().Subscribe(
        [this](int count) { _chainConnectResult.SetValue(GetChainResult(count)); }));
    disposer.Add(_gameModel.ElementInteractionAllowed().Subscribe([this](bool) { OnSelectionTypeChanged(); }));
    disposer.Add(_boosters.SelectedBooster().Subscribe(
        [this](const std::optional<boosters::BoosterType>&) { OnSelectionTypeChanged(); }));
    disposer.Add(_tutorialModel.OverlayTutorialInProgress().Subscribe([this](bool) { OnSelectionTypeChanged(); }));
}

ElementModelPtr ElementSelectionModel::LastChainElement() const {
    const int count = _chainElements.Count();
    return count > 0 ? _chainElements[count - 1] : nullptr;
}

// Null for chains shorter than two, so a chain of one has nothing to step back to.
ElementModelPtr ElementSelectionModel::PenultimateChainElement() const {
    const int count = _chainElements.Count();
    return count > 1 ? _chainElements[count - 2] : nullptr;
}

// The checks are ordered by priority: a blocked board beats a booster, and a booster beats the
// tutorial overlay. With the overlay running and Swap chosen the result is Swap; with no booster
// it is None. A source that has no value yet counts as not set.
ElementSelectionType ElementSelectionModel::GetSelectionType() const {
    const auto& interaction = _gameModel.ElementInteractionAllowed();
    if (!interaction.HasValue() || !interaction.Value()) return ElementSelectionType::None;
    const auto& booster = _boosters.SelectedBooster();
    if (booster.HasValue() && booster.Value()) {
        switch (*booster.Value()) {
            case boosters::BoosterType::Swap:
                return ElementSelectionType::Swap;
            case boosters::BoosterType::Combine:
                return ElementSelectionType::Combine;
            default:
                // Organize and Evolve act through their Use button.
                return ElementSelectionType::None;
        }
    }
    const auto& overlay = _tutorialModel.OverlayTutorialInProgress();
    return overlay.HasValue() && overlay.Value() ? ElementSelectionType::None : ElementSelectionType::Chain;
}

void ElementSelectionModel::OnSelectionTypeChanged() {
    const ElementSelectionType type = GetSelectionType();
    // A notification that leaves the mode as it was must not drop a chain or a swap pick in
    // progress.
    if (type == _selectionType.Value()) return;
    _selectionType.SetValue(type);
    ClearChain();
    ClearSwapElements();
}

void ElementSelectionModel::AddElementToChain(const ElementModelPtr& elementModel) {
    // Adding comes first: the count change recomputes the result from the new last element, and
    // the sound gets the new length, 1 for the first element.
    _chainElements.Add(elementModel);
    elementModel->Selected().SetValue(ElementSelectionType::Chain);
    _feedback.PlayConnectSelectSfx(_chainElements.Count());
    _feedback.Vibrate();
}

void ElementSelectionModel::UnselectLastChainElement() {
    const ElementModelPtr last = LastChainElement();
    if (!last) return;
    last->Selected().SetValue(ElementSelectionType::None);
    // The sound below gets the length after removal, so dropping a lone element plays it with 0.
    _chainElements.RemoveAt(_chainElements.Count() - 1);
    _feedback.PlayConnectSelectSfx(_chainElements.Count());
    _feedback.Vibrate();
}

void ElementSelectionModel::OnMouseDown(const ElementModelPtr& elementModel) {
    if (!elementModel) return;
    switch (_selectionType.Value()) {
        case ElementSelectionType::Chain:
            // One pointer at a time: a second press while a chain is held is ignored.
            if (_chainElements.Count() == 0) AddElementToChain(elementModel);
            break;
        case ElementSelectionType::Swap:
            PickForSwap(elementModel);
            break;
        case ElementSelectionType::Combine:
            Combine(elementModel);
            break;
        case ElementSelectionType::None:
            break;
    }
}

void ElementSelectionModel::OnMouseOver(const ElementModelPtr& elementModel) {
    if (_selectionType.Value() != ElementSelectionType::Chain || _chainElements.Count() == 0 || !elementModel) return;
    // Moving back one step undoes it: with chain A, B, C, moving over B drops C. Moving over A
    // does nothing, since A is still marked as selected.
    if (elementModel == PenultimateChainElement()) {
        UnselectLastChainElement();
    } else if (elementModel->Selected().Value() == ElementSelectionType::None && CanBeAddedToChain(*elementModel)) {
        AddElementToChain(elementModel);
    }
}

void ElementSelectionModel::OnMouseUp(const ElementModelPtr& elementModel) {
    if (_selectionType.Value() != ElementSelectionType::Chain || _chainElements.Count() == 0) return;
    // Only the press that started the chain ends it; the first element never leaves a chain.
    if (elementModel != _chainElements[0]) return;
    // Until the connect tutorial is finished, a chain of four or fewer is dropped without merging;
    // five or more merge as usual.
    const bool tutorialRunning = _tutorialModel.ConnectTutorial().Value() != tutorial::ConnectTutorialType::Finished;
    if (tutorialRunning && _chainElements.Count() <= 4) {
        ClearChain();
    } else if (_chainElements.Count() == 1) {
        // A lone element is no merge; it is deselected with the usual sound and vibration.
        UnselectLastChainElement();
    } else {
        CombineChain(_chainConnectResult.Value());
    }
}

// Accepts the eight neighbours of the last element, provided the level is equal. A diagonal step
// gives 1 + 1 = 2 and passes; two cells along a row give 4 and fail. The same cell gives 0 and
// would pass, so the caller first checks that the element is unselected.
bool ElementSelectionModel::CanBeAddedToChain(const ElementModel& element) const {
    const ElementModelPtr last = LastChainElement();
    if (!last || element.Level().Value() != last->Level().Value()) return false;
    const board::CellCoord a = element.Position().Value();
    const board::CellCoord b = last->Position().Value();
    const int dx = a.x - b.x;
    const int dy = a.y - b.y;
    return dx * dx + dy * dy < 3;
}

void ElementSelectionModel::ClearChain() {
    // Marks are reset before the list is emptied, because afterwards the elements can no longer be
    // reached from here.
    for (const auto& element : _chainElements) element->Selected().SetValue(ElementSelectionType::None);
    _chainElements.Clear();
}

void ElementSelectionModel::ClearSwapElements() {
    for (const auto& element : _swapElements) element->Selected().SetValue(ElementSelectionType::None);
    _swapElements.clear();
}

void ElementSelectionModel::PickForSwap(const ElementModelPtr& element) {
    // Picking a picked element again takes it back, so the two picks of a swap are never the same
    // element.
    if (element->Selected().Value() == ElementSelectionType::Swap) {
        element->Selected().SetValue(ElementSelectionType::None);
        std::erase(_swapElements, element);
        _feedback.Vibrate();
        return;
    }
    element->Selected().SetValue(ElementSelectionType::Swap);
    _swapElements.push_back(element);
    if (_swapElements.size() < 2) return;
    // A copy, because a change of the selected booster during ActivateSwap would reach
    // OnSelectionTypeChanged and empty _swapElements while its entries are in use.
    const std::vector<ElementModelPtr> picks = _swapElements;
    _boosters.ActivateSwap(picks[0], picks[1]);
    ClearSwapElements();
}

// Gathers every other element of the same level on the board, skipping empty cells. The tapped
// element is passed separately, and if it has no match the booster is not activated.
void ElementSelectionModel::Combine(const ElementModelPtr& element) {
    const int level = element->Level().Value();
    std::vector<ElementModelPtr> sameLevel;
    for (const auto& column : _boardModel.Elements()) {
        for (const auto& other : column) {
            if (other && other != element && other->Level().Value() == level) sameLevel.push_back(other);
        }
    }
    if (!sameLevel.empty()) _boosters.ActivateCombine(element, sameLevel);
}

// Merges the chain into its last element; the caller ensures at least two elements. `result` must
// be taken by value: ClearChain changes the count, which overwrites _chainConnectResult with the
// result for an empty chain.
void ElementSelectionModel::CombineChain(selection::ChainConnectResult result) {
    _feedback.PlayConnectCombineSfx();
    _tutorialModel.ChainMerged();
    const std::vector<ElementModelPtr> chain = _chainElements.Items();
    const ElementModelPtr last = chain.back();
    ClearChain();
    const board::CellCoord target = last->Position().Value();
    // Stops before the last element, which survives; the others are marked cleared and sent to its
    // cell. In a chain of four, indices 0 to 2 are cleared.
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        chain[i]->SetCleared(true);
        chain[i]->ConnectChainToPosition(target);
    }
    // Read before UpdateLevel overwrites it, since the evolve step needs both the old and the new
    // level.
    const int previous = last->Level().Value();
    last->UpdateLevel(result.FinalValue);
    last->SetAmount(result.NumberOfFinalElements);
    last->ConnectChainEvolve(previous, result.FinalValue);
    // Published last, so subscribers find the surviving element with its final level and amount.
    _messageBroker.Publish(ElementsCombinedEvent(result));
}

// Uses the last element's level for the whole chain, which works because CanBeAddedToChain admits
// only equal levels. An empty chain counts as level 0.
selection::ChainConnectResult ElementSelectionModel::GetChainResult(int count) const {
    const ElementModelPtr last = LastChainElement();
    return selection::ChainConnectResult(last ? last->Level().Value() : 0, count, _gameModel.LimitMaxValueToTarget(),
                                         _gameModel.TargetLevel());
}

}  // namespace selection
