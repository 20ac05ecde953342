/*
 * Holds the level state and keeps the save record in step with it. The constructor restores
 * clamped values and wires the streams for interaction and level starts; Initialize then starts
 * the play clock and the remaining mirroring. Changes go through the reactive properties, whose
 * subscriptions copy them into Progress, and the level switches save afterwards.
 */
#include "game/gameplay/level/game_model.hpp"

#include <algorithm>

#include "engine/rx/combine_latest.hpp"

namespace level {

// Member order matters: _targetProgress is clamped with TargetRequired, which reads _levelConfig
// and _currentLevel, so both must be initialised before it. With 50 levels the current level is
// limited to 50 and the highest unlocked to 51.
GameModel::GameModel(const configs::GameConfig& gameConfig, const configs::LevelConfig& levelConfig,
                     savegame::Savegame& savegame, pausing::IPauseService& pauseService,
                     board::IGameBoardAnimationService& boardAnimationService,
                     savegame::ISavegameService& savegameService, analytics::IAnalyticsService& analyticsService,
                     lifetime::IDisposer& disposer, const engine::loop::FrameScheduler& scheduler)
    : _gameConfig(gameConfig),
      _levelConfig(levelConfig),
      _savegame(savegame),
      _savegameService(savegameService),
      _disposer(disposer),
      _scheduler(scheduler),
      _currentLevel(SanitizeLevel(savegame.Progress.Level, levelConfig.MaxLevel())),
      _highestUnlockedLevel(SanitizeLevel(savegame.Progress.HighestUnlockedLevel, levelConfig.MaxLevel() + 1)),
      _targetProgress(std::clamp(savegame.Progress.TargetProgress, 0, TargetRequired())),
      _bufferedTargetProgress(std::make_shared<buffered_property::BufferedReactiveInt>(_targetProgress, scheduler)) {
    auto& progress = _savegame.Progress;
    _disposer.Add(_currentLevel.Subscribe([&progress](int value) { progress.Level = value; }));
    _disposer.Add(_highestUnlockedLevel.Subscribe([&progress](int value) { progress.HighestUnlockedLevel = value; }));
    _disposer.Add(_bufferedTargetProgress);

    // Evaluated when the progress emits, against the requirement of the level current at that
    // moment.
    auto goalReached = _targetProgress.AsObservable().Select([this](int value) { return value >= TargetRequired(); });
    auto allowed = engine::rx::CombineLatest(pauseService.Paused().AsObservable(),
                                             boardAnimationService.AnimationInProgress().AsObservable(), goalReached,
                                             [](bool paused, bool animating, bool reached) {
                                                 return !paused && !animating && !reached;
                                             });
    _disposer.Add(allowed.Subscribe([this](bool value) { _elementInteractionAllowed.SetValue(value); }));

    // Nothing is logged before the first StartLevel push; after that a level change emits by
    // itself. Starting level 3 logs 3, advancing logs 4, and a further push at level 4 is dropped
    // as a repeat.
    auto levelStarts = engine::rx::CombineLatest(_startLevel.AsObservable(), _currentLevel.AsObservable(),
                                                 [](engine::rx::Unit, int level) { return level; })
                           .DistinctUntilChanged();
    _disposer.Add(levelStarts.Subscribe([&analyticsService](int level) { analyticsService.LogLevelStart(level); }));
}

int GameModel::TargetRequired() const { return _levelConfig.GetLevelSettings(_currentLevel.Value()).TargetAmount(); }

int GameModel::TargetLevel() const { return _levelConfig.GetLevelSettings(_currentLevel.Value()).TargetLevel(); }

int GameModel::CurrentChapter() const { return configs::LevelConfig::LevelToChapter(_currentLevel.Value()); }

void GameModel::Initialize() {
    _lastSavedCompletionTime = Now();
    _disposer.Add(_savegameService.PreSaveCallback().Subscribe([this](savegame::Savegame*) { UpdateLevelStatistics(); }));
    auto& progress = _savegame.Progress;
    _disposer.Add(_targetProgress.Subscribe([&progress](int value) { progress.TargetProgress = value; }));
}

void GameModel::SwitchToNextLevel() {
    // Must come before the level changes, so the time goes to the level just won.
    UpdateLevelStatistics();
    _targetProgress.SetValue(0);
    // Kept unclamped for the unlock: winning level 50 of 50 leaves the current level at 50 but
    // raises the highest unlocked to 51. The max keeps a replayed earlier level from lowering it.
    const int next = _currentLevel.Value() + 1;
    _currentLevel.SetValue(SanitizeLevel(next, _levelConfig.MaxLevel()));
    _highestUnlockedLevel.SetValue(std::max(_highestUnlockedLevel.Value(), next));
    _savegameService.Save(false);
    _lastSavedCompletionTime = Now();
}

void GameModel::SwitchToPreviousLevel() {
    _targetProgress.SetValue(0);
    // At level 1 the clamp keeps the level at 1, and only the progress restarts.
    _currentLevel.SetValue(SanitizeLevel(_currentLevel.Value() - 1, _levelConfig.MaxLevel()));
    _savegameService.Save(false);
    _lastSavedCompletionTime = Now();
}

void GameModel::UpdateTargetProgress(int targetElementsCreated) {
    // With 18 of 20 reached and 5 created, only 2 are added; a negative count adds 0.
    const int added = std::max(0, std::min(targetElementsCreated, TargetRequired() - _targetProgress.Value()));
    _targetProgress.SetValue(_targetProgress.Value() + added);
    // Buffers the capped amount, 2 and not 5, so the shown progress is held back by exactly what
    // was added.
    _bufferedTargetProgress->Buffer(added);
}

// Levels count from 1, and std::clamp requires maxLevel to be at least 1.
int GameModel::SanitizeLevel(int level, int maxLevel) const { return std::clamp(level, 1, maxLevel); }

void GameModel::UpdateLevelStatistics() {
    // Skips crediting while the save record names another level than the one played here.
    if (_savegame.Progress.Level != _currentLevel.Value()) return;
    const double now = Now();
    auto& entry = _savegame.Statistics.GetLevelStatistics(_currentLevel.Value());
    // The clock is in seconds and the statistic in minutes, so 90 s adds 1.5. Moving the mark to
    // now afterwards keeps the next save from counting the same time again.
    entry.MinutesToComplete += static_cast<float>((now - _lastSavedCompletionTime) / 60.0);
    _lastSavedCompletionTime = now;
}

}  // namespace level
