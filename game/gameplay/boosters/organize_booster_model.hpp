#pragma once
#include "game/frame/audio/i_audio_service.hpp"
#include "game/gameplay/board/board_model.hpp"
#include "game/gameplay/boosters/abstract_booster_model.hpp"
#include "game/gameplay/boosters/i_booster_effect_model.hpp"

namespace boosters {

// Sorts the board by level: the lowest levels fill the top row from the left, the
// next the row below from the right, and so on in a serpentine, so the highest
// element ends in the bottom-right cell (4, 0). Elements of equal level keep the
// order they are gathered in, column by column from the bottom-left. Empty cells
// stay empty and are passed over. Saves the board at once.
class OrganizeBoosterModel final : public AbstractBoosterModel {
public:
    OrganizeBoosterModel(const BoosterModelServices& services, board::BoardModel& boardModel,
                         IBoosterEffectModel& effectModel, audio::IAudioService& audioService);

    void Activate();

private:
    board::BoardModel& _boardModel;
    IBoosterEffectModel& _effectModel;
    audio::IAudioService& _audioService;
};

}  // namespace boosters
