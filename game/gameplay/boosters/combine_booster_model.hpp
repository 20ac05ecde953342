#pragma once
#include <vector>

#include "game/frame/audio/i_audio_service.hpp"
#include "game/gameplay/board/board_model.hpp"
#include "game/gameplay/board/i_board_game_model.hpp"
#include "game/gameplay/boosters/abstract_booster_model.hpp"
#include "game/gameplay/boosters/i_booster_effect_model.hpp"

namespace boosters {

// Merges the given elements into the tapped one by the chain's merge rule, as if
// they had been one chain ending there, and publishes ElementsCombinedEvent. The
// board is saved right after, so the spent booster, the merged board and whatever
// the event's receivers credited reach the file together.
class CombineBoosterModel final : public AbstractBoosterModel {
public:
    CombineBoosterModel(const BoosterModelServices& services, board::BoardModel& boardModel,
                        const board::IBoardGameModel& gameModel, IBoosterEffectModel& effectModel,
                        audio::IAudioService& audioService);

    void Activate(const elements::ElementModelPtr& selectedElement,
                  const std::vector<elements::ElementModelPtr>& combinedElements);

private:
    board::BoardModel& _boardModel;
    const board::IBoardGameModel& _gameModel;
    IBoosterEffectModel& _effectModel;
    audio::IAudioService& _audioService;
    engine::rx::MessageBroker& _messageBroker;
};

}  // namespace boosters
