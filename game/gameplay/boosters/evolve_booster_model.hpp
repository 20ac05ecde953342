#pragma once
#include "engine/platform/random.hpp"
#include "game/frame/audio/i_audio_service.hpp"
#include "game/gameplay/board/board_model.hpp"
#include "game/gameplay/boosters/abstract_booster_model.hpp"
#include "game/gameplay/boosters/i_booster_effect_model.hpp"

namespace boosters {

// Raises five elements drawn at random (all of them on a board with fewer) by one
// level each, with no cap, and saves the board with the raised levels before the
// butterflies show it.
class EvolveBoosterModel final : public AbstractBoosterModel {
public:
    static constexpr int ElementsToEvolve = 5;

    EvolveBoosterModel(const BoosterModelServices& services, board::BoardModel& boardModel,
                       IBoosterEffectModel& effectModel, audio::IAudioService& audioService,
                       engine::platform::Random& random);

    void Activate();

private:
    board::BoardModel& _boardModel;
    IBoosterEffectModel& _effectModel;
    audio::IAudioService& _audioService;
    engine::platform::Random& _random;
};

}  // namespace boosters
