/*
 * Declares the model that takes pointer events on board elements and turns them into a chain or
 * into picks for a booster. Input arrives through the overrides of IElementSelectionModel; results
 * leave as two reactive properties, the swap picks and the last two chain elements. The chain and
 * the swap picks are the shared state behind these methods, each with its own clearing method.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/rx/message_broker.hpp"
#include "engine/rx/reactive_collection.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/gameplay/board/board_model.hpp"
#include "game/gameplay/board/i_board_game_model.hpp"
#include "game/gameplay/core/element_selection_type.hpp"
#include "game/gameplay/selection/i_element_selection_model.hpp"
#include "game/gameplay/selection/i_selection_boosters.hpp"
#include "game/gameplay/selection/i_selection_feedback.hpp"
#include "game/gameplay/tutorial/i_tutorial_model.hpp"

namespace selection {

// The input mode follows the interaction gate, the selected booster and the overlay
// tutorials; every change of mode drops the chain and the swap picks. A released
// chain merges into its last element by the merge rule and publishes
// ElementsCombinedEvent; the board's next settle pass does the rest.
class ElementSelectionModel final : public IElementSelectionModel {
public:
    // The disposer is the one argument without a field, so whatever is to be tied to it has to be
    // handed over during construction.
    ElementSelectionModel(board::IBoardGameModel& gameModel, board::BoardModel& boardModel,
                          tutorial::ITutorialModel& tutorialModel, ISelectionFeedback& feedback,
                          ISelectionBoosters& boosters, engine::rx::MessageBroker& messageBroker,
                          lifetime::IDisposer& disposer);
    // A copy would carry its own mode and chain, and observers of the first object would not hear
    // of changes in the second.
    ElementSelectionModel(const ElementSelectionModel&) = delete;
    ElementSelectionModel& operator=(const ElementSelectionModel&) = delete;

    // Not part of IElementSelectionModel, so a reader of the mode needs the concrete class, which
    // the installer also binds as itself.
    const engine::rx::IReadOnlyReactiveProperty<ElementSelectionType>& SelectionType() const { return _selectionType; }

    // The type is written with its namespace because the method of the same name hides it inside
    // this class.
    const engine::rx::IReadOnlyReactiveProperty<selection::ChainConnectResult>& ChainConnectResult() const override {
        return _chainConnectResult;
    }
    elements::ElementModelPtr LastChainElement() const override;
    elements::ElementModelPtr PenultimateChainElement() const override;
    // Refers to the live list, whose contents change with later picks and clears; copy it to keep
    // a snapshot.
    const std::vector<elements::ElementModelPtr>& SwapElements() const override { return _swapElements; }
    void AddElementToChain(const elements::ElementModelPtr& elementModel) override;
    void UnselectLastChainElement() override;
    void OnMouseUp(const elements::ElementModelPtr& elementModel) override;
    void OnMouseDown(const elements::ElementModelPtr& elementModel) override;
    void OnMouseOver(const elements::ElementModelPtr& elementModel) override;

private:
    ElementSelectionType GetSelectionType() const;
    void OnSelectionTypeChanged();
    bool CanBeAddedToChain(const elements::ElementModel& element) const;
    void ClearChain();
    void ClearSwapElements();
    void PickForSwap(const elements::ElementModelPtr& element);
    void Combine(const elements::ElementModelPtr& element);
    void CombineChain(selection::ChainConnectResult result);
    selection::ChainConnectResult GetChainResult(int count) const;

    // Plain references: the services behind these fields must outlive the model.
    board::IBoardGameModel& _gameModel;
    board::BoardModel& _boardModel;
    tutorial::ITutorialModel& _tutorialModel;
    ISelectionFeedback& _feedback;
    ISelectionBoosters& _boosters;
    engine::rx::MessageBroker& _messageBroker;
    engine::rx::ReactiveProperty<ElementSelectionType> _selectionType{ElementSelectionType::None};
    engine::rx::ReactiveCollection<elements::ElementModelPtr> _chainElements;
    std::vector<elements::ElementModelPtr> _swapElements;
    engine::rx::ReactiveProperty<selection::ChainConnectResult> _chainConnectResult;
};

}  // namespace selection
