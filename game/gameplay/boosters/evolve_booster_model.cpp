/*
 * Spends an Evolve booster and raises randomly drawn elements in the model at once. The effect
 * gets the same elements afterwards and only displays a change that is already made and saved.
 */
#include "game/gameplay/boosters/evolve_booster_model.hpp"

#include "game/frame/utility/shuffle.hpp"
#include "game/gameplay/boosters/board_elements.hpp"

namespace boosters {

EvolveBoosterModel::EvolveBoosterModel(const BoosterModelServices& services, board::BoardModel& boardModel,
                                       IBoosterEffectModel& effectModel, audio::IAudioService& audioService,
                                       engine::platform::Random& random)
    : AbstractBoosterModel(BoosterType::Evolve, services),
      _boardModel(boardModel),
      _effectModel(effectModel),
      _audioService(audioService),
      _random(random) {}

void EvolveBoosterModel::Activate() {
    if (!Consume()) return;
    _audioService.PlayEvolveBoosterSfx();
    auto chosen = utility::Shuffle(BoardElements(_boardModel), _random);
    // Cutting a shuffled list draws without repeats: of 12 elements the first 5 stay, while a list
    // of 3 is kept whole.
    if (chosen.size() > static_cast<size_t>(ElementsToEvolve)) chosen.resize(ElementsToEvolve);
    for (const auto& element : chosen) element->UpdateLevel(element->Level().Value() + 1);
    _boardModel.UpdateBoardSavegame();
    _effectModel.EvolveEffect().OnNext(chosen);
}

}  // namespace boosters
