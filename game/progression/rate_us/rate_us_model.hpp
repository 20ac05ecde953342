#pragma once
// Asks once per installation whether the player likes the game: at the first start
// of level 9 while the prompt was never shown. Each opening of the rating panel
// stamps the time in the save record (written with the next save), so once saved
// the prompt never returns; within one run it opens at most once either way.
#include "engine/di/initializable.hpp"
#include "engine/time/i_device_clock.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/savegame/i_savegame_service.hpp"
#include "game/gameplay/level/game_model.hpp"
#include "game/progression/rate_us/i_rate_us_model.hpp"

namespace rate_us {

class RateUsModel final : public IRateUsModel, public engine::di::IInitializable {
public:
    static constexpr int KRateUsLevel = 9;

    RateUsModel(savegame::ISavegameService& savegameService, level::GameModel& gameModel,
                const engine::time::IDeviceClock& clock, lifetime::IDisposer& disposer);

    void Initialize() override;
    engine::rx::Subject<engine::rx::Unit>& OpenRatingPanel() override { return *_openRatingPanel; }
    engine::rx::Subject<engine::rx::Unit>& OpenFeedbackPanel() override { return *_openFeedbackPanel; }

private:
    savegame::RateUsSavegame& Savegame() { return _savegameService.GetSavegame().RateUs; }

    savegame::ISavegameService& _savegameService;
    level::GameModel& _gameModel;
    const engine::time::IDeviceClock& _clock;
    lifetime::IDisposer& _disposer;
    std::shared_ptr<engine::rx::Subject<engine::rx::Unit>> _openRatingPanel =
        std::make_shared<engine::rx::Subject<engine::rx::Unit>>();
    std::shared_ptr<engine::rx::Subject<engine::rx::Unit>> _openFeedbackPanel =
        std::make_shared<engine::rx::Subject<engine::rx::Unit>>();
};

}  // namespace rate_us
