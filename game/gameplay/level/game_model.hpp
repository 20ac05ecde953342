#pragma once
// The level being played, the progress towards its goal, the levels unlocked and
// whether the board may be touched. Lives in the game context for the whole run.
// The three levels are mirrored into the save file's Progress record as they change
// (the file itself is written by the savers); play time on the game's scaled clock
// is credited to the level's statistics before every save.
#include <memory>

#include "engine/di/initializable.hpp"
#include "engine/loop/frame_scheduler.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"
#include "game/frame/buffered/buffered_reactive.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/pause/i_pause_service.hpp"
#include "game/frame/savegame/i_savegame_service.hpp"
#include "game/gameplay/config/game_config.hpp"
#include "game/gameplay/config/level_config.hpp"
#include "game/gameplay/core/i_game_board_animation_service.hpp"
#include "game/services/analytics/i_analytics_service.hpp"

namespace level {

class GameModel final : public engine::di::IInitializable {
public:
    GameModel(const configs::GameConfig& gameConfig, const configs::LevelConfig& levelConfig,
              savegame::Savegame& savegame, pausing::IPauseService& pauseService,
              board::IGameBoardAnimationService& boardAnimationService, savegame::ISavegameService& savegameService,
              analytics::IAnalyticsService& analyticsService, lifetime::IDisposer& disposer,
              const engine::loop::FrameScheduler& scheduler);
    GameModel(const GameModel&) = delete;
    GameModel& operator=(const GameModel&) = delete;

    bool LimitMaxValueToTarget() const { return _gameConfig.LimitMaxValueToTarget(); }
    const engine::rx::IReadOnlyReactiveProperty<int>& CurrentLevel() const { return _currentLevel; }
    // After the last level is won this is one past the last level, so that level's
    // wallpaper counts as unlocked.
    const engine::rx::IReadOnlyReactiveProperty<int>& HighestUnlockedLevel() const { return _highestUnlockedLevel; }
    const engine::rx::IReadOnlyReactiveProperty<int>& TargetProgress() const { return _targetProgress; }
    // The progress as shown: behind TargetProgress by the amounts still flying to the goal.
    buffered_property::BufferedReactiveInt& BufferedTargetProgress() { return *_bufferedTargetProgress; }
    // True only while the game runs, no board animation plays and the goal is not reached.
    const engine::rx::IReadOnlyReactiveProperty<bool>& ElementInteractionAllowed() const {
        return _elementInteractionAllowed;
    }
    // Pushed by others when play of the current level begins.
    engine::rx::Subject<engine::rx::Unit>& StartLevel() { return _startLevel; }

    int TargetRequired() const;
    int TargetLevel() const;
    int CurrentChapter() const;

    void Initialize() override;

    // After a won level: credit the play time, advance, save.
    void SwitchToNextLevel();
    // Debug panel only: back one level, keeping the highest unlocked level.
    void SwitchToPreviousLevel();
    // Adds collected target elements, never past the requirement nor below nothing,
    // and holds the amount back in the shown progress until it lands.
    void UpdateTargetProgress(int targetElementsCreated);

private:
    int SanitizeLevel(int level, int maxLevel) const;
    void UpdateLevelStatistics();
    double Now() const { return _scheduler.Time().Time(); }

    const configs::GameConfig& _gameConfig;
    const configs::LevelConfig& _levelConfig;
    savegame::Savegame& _savegame;
    savegame::ISavegameService& _savegameService;
    lifetime::IDisposer& _disposer;
    const engine::loop::FrameScheduler& _scheduler;
    engine::rx::ReactiveProperty<int> _currentLevel;
    engine::rx::ReactiveProperty<int> _highestUnlockedLevel;
    engine::rx::ReactiveProperty<int> _targetProgress;
    std::shared_ptr<buffered_property::BufferedReactiveInt> _bufferedTargetProgress;
    engine::rx::ReactiveProperty<bool> _elementInteractionAllowed{false};
    engine::rx::Subject<engine::rx::Unit> _startLevel;
    // Seconds of scaled game time up to which play has been credited.
    double _lastSavedCompletionTime = 0;
};

}  // namespace level
