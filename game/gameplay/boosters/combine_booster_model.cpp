/*
 * Spends a Combine booster and applies the merge to the models at once, then tells the rest of the
 * game. The merge result is worked out first, from the tapped element's old level; then the other
 * elements are cleared and sent to its cell, and it takes the final level and amount. Effect,
 * event and save follow in that order, so they all see the merged state.
 */
#include "game/gameplay/boosters/combine_booster_model.hpp"

#include "game/gameplay/core/chain_connect_result.hpp"
#include "game/gameplay/core/elements_combined_event.hpp"

namespace boosters {

CombineBoosterModel::CombineBoosterModel(const BoosterModelServices& services, board::BoardModel& boardModel,
                                         const board::IBoardGameModel& gameModel, IBoosterEffectModel& effectModel,
                                         audio::IAudioService& audioService)
    : AbstractBoosterModel(BoosterType::Combine, services),
      _boardModel(boardModel),
      _gameModel(gameModel),
      _effectModel(effectModel),
      _audioService(audioService),
      _messageBroker(services.messageBroker) {}

void CombineBoosterModel::Activate(const elements::ElementModelPtr& selectedElement,
                                   const std::vector<elements::ElementModelPtr>& combinedElements) {
    // Checked before Consume, so a call with nothing to merge costs no booster.
    if (!selectedElement || combinedElements.empty()) return;
    if (!Consume()) return;
    _audioService.PlayCombineBoosterSfx();
    const int previousLevel = selectedElement->Level().Value();
    // The + 1 counts the tapped element, which is not in the list: three combined elements make a
    // chain of four.
    const selection::ChainConnectResult result(previousLevel, static_cast<int>(combinedElements.size()) + 1,
                                               _gameModel.LimitMaxValueToTarget(), _gameModel.TargetLevel());
    const board::CellCoord target = selectedElement->Position().Value();
    for (const auto& element : combinedElements) {
        element->SetCleared(true);
        element->CombineToPosition(target);
    }
    selectedElement->UpdateLevel(result.FinalValue);
    selectedElement->SetAmount(result.NumberOfFinalElements);
    selectedElement->CombineEvolve(previousLevel, result.FinalValue);

    // A copy, because the effect needs the tapped element too and the caller's list is const.
    auto shown = combinedElements;
    shown.push_back(selectedElement);
    _effectModel.CombineEffect().OnNext(shown);
    _messageBroker.Publish(selection::ElementsCombinedEvent(result));
    _boardModel.UpdateBoardSavegame();
}

}  // namespace boosters
