/*
 * Decides when the rating prompt opens and records that it did.
 */
#include "game/progression/rate_us/rate_us_model.hpp"

namespace rate_us {

RateUsModel::RateUsModel(savegame::ISavegameService& savegameService, level::GameModel& gameModel,
                         const engine::time::IDeviceClock& clock, lifetime::IDisposer& disposer)
    : _savegameService(savegameService), _gameModel(gameModel), _clock(clock), _disposer(disposer) {
    lifetime::OnDisposal(disposer, [rating = std::weak_ptr(_openRatingPanel), feedback = std::weak_ptr(_openFeedbackPanel)] {
        if (auto live = rating.lock()) live->OnCompleted();
        if (auto live = feedback.lock()) live->OnCompleted();
    });
}

void RateUsModel::Initialize() {
    // The filter stands before First(), so starts of other levels do not use up the single firing:
    // starts at level 8 pass by, the first at 9 opens the panel, and a replay of 9 does nothing. A
    // RateUsLastShown of MinValue means never shown.
    _disposer.Add(_gameModel.StartLevel()
                      .AsObservable()
                      .Where([this](engine::rx::Unit) {
                          return _gameModel.CurrentLevel().Value() == KRateUsLevel &&
                                 Savegame().RateUsLastShown == engine::time::DateTime::MinValue();
                      })
                      .First()
                      .Subscribe([this](engine::rx::Unit) { _openRatingPanel->OnNext({}); }));
    // The stamp hangs on the command itself, so an opening requested from elsewhere is recorded
    // too.
    _disposer.Add(_openRatingPanel->Subscribe([this](engine::rx::Unit) { Savegame().RateUsLastShown = _clock.UtcNow(); }));
}

}  // namespace rate_us
