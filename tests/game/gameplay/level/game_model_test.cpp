/*
 * Runs the level progress model against a real savegame object, a real frame loop and small fakes
 * for board animation, analytics and saving. Make writes a saved progress into the shared
 * savegame, builds a model over it and initialises it; the tests then switch levels, add progress
 * or let frames pass. Results are read from the model's properties, from the savegame it writes
 * through to, and from the recorded saves and analytics calls. Several tests call Make more than
 * once to imitate a reload.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/frame_loop.hpp"
#include "game/gameplay/level/game_model.hpp"
#include "tests/support/recording_savegame_service.hpp"
#include "tests/support/switchable_pause.hpp"

using namespace level;
using engine::rx::ReactiveProperty;

namespace {

// Tests set inProgress by hand to imitate a moving board. AnimationFinished never fires, so
// nothing here can depend on that signal.
class FakeBoardAnimationService final : public board::IGameBoardAnimationService {
public:
    const engine::rx::IReadOnlyReactiveProperty<bool>& AnimationInProgress() const override { return inProgress; }
    void RegisterAnimation(tweens::AnimationDisposablePtr) override {}
    engine::rx::Observable<engine::rx::Unit> AnimationFinished() const override {
        return engine::rx::Observable<engine::rx::Unit>::Never();
    }
    ReactiveProperty<bool> inProgress{false};
};

// Keeps the level numbers in the order they were reported, so repeats and missing reports both
// show up in a comparison.
class FakeAnalytics final : public analytics::IAnalyticsService {
public:
    void LogLevelStart(int levelNumber) override { levelStarts.push_back(levelNumber); }
    void LogAWatched(ads::AdPlacement) override {}
    void LogWallpaperInstalled(int, int) override {}
    std::vector<int> levelStarts;
};

// Three chapters; every level asks for ten elements of level 3.
configs::LevelConfig ThreeChapters() {
    // Three chapters of seven levels give levels 1 to 21. The expectations below rest on this: 7
    // ends chapter 1, 21 is the last level, and 22 is the highest unlocked value once all are won.
    std::vector<configs::ChapterSettings> chapters;
    for (int chapter = 0; chapter < 3; ++chapter)
        chapters.emplace_back("", configs::ChapterAssets{},
                              std::vector<configs::LevelSettings>(7, configs::LevelSettings("", 3, 10, "", "")));
    return configs::LevelConfig(std::move(chapters));
}

class GameModelTest : public ::testing::Test {
protected:
    // The returned reference holds until the next call, which replaces the model. The progress is
    // put into the savegame before the model is built, so Initialize finds the values of the case.
    GameModel& Make(savegame::ProgressSavegame progress) {
        // A model per game context: the previous context's scope ends first.
        if (disposer) disposer->Dispose();
        disposer = std::make_unique<lifetime::Disposer>();
        root->Progress = progress;
        model = std::make_unique<GameModel>(gameConfig, levelConfig, *root, pause, boardAnimations, savegameService,
                                            analytics, *disposer, loop.Scheduler());
        model->Initialize();
        return *model;
    }
    void PlayFor(int frames) {
        for (int i = 0; i < frames; ++i) loop.Step();
    }
    // Relies on the test having called Make, as disposer is empty until then. The scope ends here
    // while the model and the services it was given still exist.
    ~GameModelTest() override { disposer->Dispose(); }

    engine::loop::FrameLoop loop{{.fixedStep = true, .paced = false}};
    configs::GameConfig gameConfig;
    configs::LevelConfig levelConfig = ThreeChapters();
    // Shared by the model and the recording save service, so what the model writes is what a
    // recorded save contains.
    std::shared_ptr<savegame::Savegame> root = std::make_shared<savegame::Savegame>();
    test_support::SwitchablePause pause{true};  // the game starts paused
    FakeBoardAnimationService boardAnimations;
    test_support::RecordingSavegameService savegameService{root};
    FakeAnalytics analytics;
    std::unique_ptr<lifetime::Disposer> disposer;
    std::unique_ptr<GameModel> model;
};

}  // namespace

TEST_F(GameModelTest, SavedLevelsAreSanitisedAndWrittenBack) {
    struct Case {
        savegame::ProgressSavegame saved;
        int current, highest, targetProgress;
    };
    // With 21 levels, a saved current level of 25 becomes 21 and a highest of 30 becomes 22, one
    // past the end. Values below 1, such as 0 or -4, become 1, and progress is kept within 0 to
    // 10.
    const std::vector<Case> cases{
        {{1, 1, 0}, 1, 1, 0},      {{0, 0, 0}, 1, 1, 0},   {{25, 30, 4}, 21, 22, 4}, {{-4, 22, 0}, 1, 22, 0},
        {{9, 12, 15}, 9, 12, 10},  // progress above the requirement is clamped to it
        {{9, 12, -3}, 9, 12, 0},
    };
    for (const Case& c : cases) {
        GameModel& game = Make(c.saved);
        EXPECT_EQ(game.CurrentLevel().Value(), c.current);
        EXPECT_EQ(game.HighestUnlockedLevel().Value(), c.highest);
        EXPECT_EQ(game.TargetProgress().Value(), c.targetProgress);
        EXPECT_EQ(root->Progress, (savegame::ProgressSavegame{c.current, c.highest, c.targetProgress}));
        // The corrected values go into the savegame object in memory, but correcting them does not
        // trigger a save.
        EXPECT_TRUE(savegameService.saves.empty());
    }
}

TEST_F(GameModelTest, TargetProgressNeverPassesTheRequirementAndIsShownWhenReleased) {
    struct Case {
        int progress, collected, added;
    };
    // The requirement is 10, so 8 + 5 stops at 10 and adds 2, and a full 10 adds nothing. A
    // negative amount is ignored: 3 stays 3.
    for (const Case& c : {Case{8, 5, 2}, Case{10, 5, 0}, Case{3, -2, 0}, Case{0, 1, 1}}) {
        GameModel& game = Make({4, 4, c.progress});
        PlayFor(1);
        game.UpdateTargetProgress(c.collected);
        PlayFor(1);
        EXPECT_EQ(game.TargetProgress().Value(), c.progress + c.added) << c.progress << " + " << c.collected;
        EXPECT_EQ(root->Progress.TargetProgress, c.progress + c.added);
        // The real progress has moved, but the shown one stays at the old value until the added
        // part is released below.
        EXPECT_EQ(game.BufferedTargetProgress().Value(), c.progress);
        game.BufferedTargetProgress().Debuffer(c.added);
        PlayFor(1);
        EXPECT_EQ(game.BufferedTargetProgress().Value(), c.progress + c.added);
    }
    EXPECT_TRUE(savegameService.saves.empty());
}

TEST_F(GameModelTest, InteractionIsAllowedOnlyWhileRunningStillAndShortOfTheGoal) {
    GameModel& game = Make({2, 2, 9});
    EXPECT_FALSE(game.ElementInteractionAllowed().Value());  // starts paused
    pause.Unpause();
    EXPECT_TRUE(game.ElementInteractionAllowed().Value());
    boardAnimations.inProgress.SetValue(true);
    EXPECT_FALSE(game.ElementInteractionAllowed().Value());
    boardAnimations.inProgress.SetValue(false);
    EXPECT_TRUE(game.ElementInteractionAllowed().Value());
    game.UpdateTargetProgress(1);  // the goal is reached before the shown progress catches up
    EXPECT_FALSE(game.ElementInteractionAllowed().Value());
    // The switch sets progress back to 0 of 10, so the goal is open again and interaction returns
    // without any other change.
    game.SwitchToNextLevel();
    EXPECT_TRUE(game.ElementInteractionAllowed().Value());
}

TEST_F(GameModelTest, WinningTheLastLevelOfAChapterMovesOnAndSaves) {
    // Level 7 is the last of chapter 1, and its progress of 10 already meets the goal.
    GameModel& game = Make({7, 7, 10});
    game.SwitchToNextLevel();
    EXPECT_EQ(game.CurrentLevel().Value(), 8);
    EXPECT_EQ(game.CurrentChapter(), 2);
    EXPECT_EQ(game.HighestUnlockedLevel().Value(), 8);
    EXPECT_EQ(game.TargetProgress().Value(), 0);
    ASSERT_EQ(savegameService.saves.size(), 1u);
    EXPECT_EQ(savegameService.saves[0].Progress, (savegame::ProgressSavegame{8, 8, 0}));
}

TEST_F(GameModelTest, WinningTheLastLevelUnlocksOnePastItAndAReloadKeepsThat) {
    GameModel& game = Make({21, 21, 10});
    // There is no level 22 to play, so the current level stays at 21 while the highest moves to
    // 22, which marks the last level as won.
    game.SwitchToNextLevel();
    EXPECT_EQ(game.CurrentLevel().Value(), 21);
    EXPECT_EQ(game.HighestUnlockedLevel().Value(), 22);
    ASSERT_EQ(savegameService.saves.size(), 1u);
    EXPECT_EQ(savegameService.saves[0].Progress, (savegame::ProgressSavegame{21, 22, 0}));

    // Feeds the saved record into a fresh model: the clean-up of loaded values must accept 22, or
    // the final win would be lost on restart.
    GameModel& reloaded = Make(savegameService.saves[0].Progress);
    EXPECT_EQ(reloaded.HighestUnlockedLevel().Value(), 22);
}

TEST_F(GameModelTest, GoingBackKeepsTheHighestLevelAndItNeverDrops) {
    GameModel& game = Make({5, 9, 3});
    game.SwitchToPreviousLevel();
    EXPECT_EQ(game.CurrentLevel().Value(), 4);
    EXPECT_EQ(game.HighestUnlockedLevel().Value(), 9);
    EXPECT_EQ(game.TargetProgress().Value(), 0);
    // Goes from 4 back to 5, which is below the highest of 9, so the highest stays. Each of the
    // two switches has saved once.
    game.SwitchToNextLevel();
    EXPECT_EQ(game.HighestUnlockedLevel().Value(), 9);
    EXPECT_EQ(savegameService.saves.size(), 2u);

    GameModel& first = Make({1, 1, 0});
    // Level 1 has nothing before it, so the current level stays.
    first.SwitchToPreviousLevel();
    EXPECT_EQ(first.CurrentLevel().Value(), 1);
}

TEST_F(GameModelTest, PlayMinutesOnScaledTimeAreCreditedBeforeEverySave) {
    GameModel& game = Make({3, 3, 0});
    PlayFor(120);  // two seconds at 60 frames a second
    loop.Time().SetTimeScale(0);
    PlayFor(600);  // paused time does not count
    loop.Time().SetTimeScale(1);
    PlayFor(60);
    savegameService.Save(false);
    // 120 + 60 counted frames are 3 seconds, or 3/60 of a minute; the 600 frames at time scale 0
    // add nothing.
    EXPECT_NEAR(root->Statistics.GetLevelStatistics(3).MinutesToComplete, 3.0 / 60, 1e-4);

    savegameService.Save(true);  // saves that ignore callbacks credit nothing
    PlayFor(60);
    game.SwitchToNextLevel();
    // One more second on level 3 brings it to 4/60. The switch must credit it before the current
    // level changes, or it would land on level 4.
    EXPECT_NEAR(root->Statistics.GetLevelStatistics(3).MinutesToComplete, 4.0 / 60, 1e-4);
    // The switch's own save opens the next level's entry.
    ASSERT_EQ(root->Statistics.Levels.size(), 2u);
    EXPECT_EQ(root->Statistics.Levels[1], (savegame::LevelStatisticsSavegame{4, 0.0f}));

    PlayFor(60);
    game.SwitchToPreviousLevel();  // no credit before going back: the save credits the level gone back to
    // The second played on level 4 is added to level 3, from 4/60 to 5/60, because the save runs
    // after the level has changed; level 4 stays at 0.
    EXPECT_NEAR(root->Statistics.GetLevelStatistics(3).MinutesToComplete, 5.0 / 60, 1e-4);
    EXPECT_EQ(root->Statistics.GetLevelStatistics(4).MinutesToComplete, 0.0f);
}

TEST_F(GameModelTest, LevelStartIsLoggedOncePerLevel) {
    GameModel& game = Make({6, 6, 0});
    EXPECT_TRUE(analytics.levelStarts.empty());
    // StartLevel is the signal that play begins; building the model alone reports nothing.
    game.StartLevel().OnNext({});
    game.StartLevel().OnNext({});  // replayed after a visit to the map
    EXPECT_EQ(analytics.levelStarts, (std::vector<int>{6}));
    game.SwitchToNextLevel();  // the new level is reported at once
    EXPECT_EQ(analytics.levelStarts, (std::vector<int>{6, 7}));
    game.StartLevel().OnNext({});
    EXPECT_EQ(analytics.levelStarts, (std::vector<int>{6, 7}));
}

TEST_F(GameModelTest, ReadsTheGoalAndRulesOfTheCurrentLevel) {
    // Levels 8 to 14 belong to chapter 2, so level 12 does; the goal of ten elements of level 3
    // comes from ThreeChapters.
    GameModel& game = Make({12, 12, 0});
    EXPECT_EQ(game.TargetRequired(), 10);
    EXPECT_EQ(game.TargetLevel(), 3);
    EXPECT_EQ(game.CurrentChapter(), 2);
    EXPECT_TRUE(game.LimitMaxValueToTarget());
}
