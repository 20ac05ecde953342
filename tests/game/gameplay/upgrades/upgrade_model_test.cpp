/*
 * Checks how the upgrade model counts merged elements towards a target, when it counts an upgrade
 * as unlocked or ready, and what it writes to the savegame. A Harness holds the record and the
 * inputs: tests prepare the record, call Start, then publish chains, start levels or call the
 * model directly. The upgrade tutorial's state is watched alongside, because the model moves it
 * when the first upgrade unlocks, becomes ready or is applied.
 */
#include "game/gameplay/upgrades/upgrade_model.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "game/gameplay/core/elements_combined_event.hpp"
#include "game/gameplay/tutorial/tutorial_model.hpp"

namespace {

using tutorial::TutorialProgressType;

// Level 1 unlocks its upgrade from game level 3 with a target of 20; level 2 from
// game level 5 with a target of 30; level 3 needs nothing (target 0).
configs::ElementsConfig MakeElementsConfig() {
    // An element's level is its row's position counted from one, and a row begins with the
    // unlocking game level and the target. The fourth and fifth rows are not reached by these
    // tests.
    std::vector<configs::ElementSettings> elements{{3, 20, "element/1"},
                                                   {5, 30, "element/2"},
                                                   {6, 0, "element/3"},
                                                   {7, 40, "element/4"},
                                                   {8, 50, "element/5"}};
    return configs::ElementsConfig({}, {}, {}, {configs::ElementTierSettings("t", "d", "p", elements)});
}

// Fills in just the two values that matter to progress, so Chain(1, 4) is four merged elements of
// level 1.
selection::ElementsCombinedEvent Chain(int level, int length) {
    selection::ChainConnectResult result;
    result.InitialLevel = level;
    result.NumberOfInitialElements = length;
    return selection::ElementsCombinedEvent(result);
}

// The model over a record, with the level progress and the tutorial it reads.
struct Harness {
    // Builds and initialises the model over the record as it stands.
    upgrades::UpgradeModel& Start() {
        // The tutorial model must exist first, since the upgrade model is given a reference to it
        // and may move its state already in Initialize.
        _tutorial = std::make_unique<tutorial::TutorialModel>(_savegame, _disposer);
        _model.emplace(_savegame, _currentLevel, _startLevel.AsObservable(), *_tutorial, _config, _broker, _disposer);
        _model->Initialize();
        return *_model;
    }
    void StartLevel(int level) {
        // The level is set before the signal because the signal carries no level; a subscriber has
        // to read the current one.
        _currentLevel.SetValue(level);
        _startLevel.OnNext({});
    }
    tutorial::ITutorialModel::Progress& UpgradeTutorial() { return _tutorial->UpgradeTutorial(); }

    savegame::Savegame _savegame;
    configs::ElementsConfig _config = MakeElementsConfig();
    engine::rx::ReactiveProperty<int> _currentLevel{1};
    engine::rx::Subject<engine::rx::Unit> _startLevel;
    engine::rx::MessageBroker _broker;
    lifetime::Disposer _disposer;
    std::unique_ptr<tutorial::TutorialModel> _tutorial;
    std::optional<upgrades::UpgradeModel> _model;
};

// Inheriting the harness lets the test bodies use its members directly, while a plain test can
// still create one of its own.
class UpgradeModelTest : public testing::Test, protected Harness {};

TEST_F(UpgradeModelTest, NewGameStartsAtLevelOneAndUnlocksAtTheExactLevelStart) {
    auto& model = Start();
    EXPECT_EQ(model.MinimumElementLevel().Value(), 1);
    EXPECT_EQ(model.TargetProgress().Value(), 0);
    EXPECT_EQ(model.TargetRequired().Value(), 20);
    EXPECT_FALSE(model.UpgradeReady().Value());
    EXPECT_FALSE(model.UpgradeFeatureUnlocked().Value());

    // The feature unlocks on a level start at exactly game level 3. Starting 2 or 4 does nothing,
    // and so does reaching 3 without a start; the later start of 3 still unlocks it and sets the
    // tutorial going.
    StartLevel(2);
    EXPECT_FALSE(model.UpgradeFeatureUnlocked().Value());
    _currentLevel.SetValue(3);  // the level changes, but no level starts yet
    EXPECT_FALSE(model.UpgradeFeatureUnlocked().Value());
    StartLevel(4);  // past the unlock level: only the exact level unlocks
    EXPECT_FALSE(model.UpgradeFeatureUnlocked().Value());
    StartLevel(3);
    EXPECT_TRUE(model.UpgradeFeatureUnlocked().Value());
    EXPECT_EQ(UpgradeTutorial().Value(), TutorialProgressType::InProgress);
}

TEST_F(UpgradeModelTest, MergesCountOnlyChainsOfTheMinimumLevelWhileUnlocked) {
    auto& model = Start();
    _currentLevel.SetValue(2);
    _broker.Publish(Chain(1, 4));
    EXPECT_EQ(model.TargetProgress().Value(), 0) << "below the unlock level";
    EXPECT_FALSE(model.CurrentUpgradeUnlocked().Value());

    // Setting the level is enough for CurrentUpgradeUnlocked, unlike UpgradeFeatureUnlocked, which
    // waits for a level start. Of the two chains that follow, the one of level 2 is ignored
    // because the minimum level is 1, leaving 0 + 4 = 4.
    _currentLevel.SetValue(3);
    EXPECT_TRUE(model.CurrentUpgradeUnlocked().Value());
    _broker.Publish(Chain(1, 4));
    _broker.Publish(Chain(2, 4));
    EXPECT_EQ(model.TargetProgress().Value(), 4);
    EXPECT_EQ(_savegame.Upgrades.TargetProgress, 4);
}

// A plain test with a fresh harness for each case, so no progress carries over. It needs its own
// suite name because GoogleTest does not allow TEST and TEST_F in one suite.
TEST(UpgradeModelCapTest, ProgressIsCappedAtTheTarget) {
    struct Case {
        int stored;
        int added;
        bool byMerge;
        int expected;
    };
    // 18 + 5 would be 23 and 0 + 50 would be 50, both cut to the target of 20 and therefore ready;
    // 3 + 4 = 7 stays below it and is not.
    for (const Case& c : {Case{18, 5, true, 20}, Case{0, 50, false, 20}, Case{3, 4, false, 7}}) {
        SCOPED_TRACE(testing::Message() << c.stored << " + " << c.added);
        Harness harness;
        harness._savegame.Upgrades.TargetProgress = c.stored;
        harness._currentLevel.SetValue(c.byMerge ? 3 : 1);  // AddProgress itself ignores the unlock level
        auto& model = harness.Start();
        if (c.byMerge) {
            harness._broker.Publish(Chain(1, c.added));
        } else {
            model.AddProgress(c.added);
        }
        EXPECT_EQ(model.TargetProgress().Value(), c.expected);
        EXPECT_EQ(model.UpgradeReady().Value(), c.expected == 20);
    }
}

TEST_F(UpgradeModelTest, ReadinessMovesTheTutorialAndUpgradeRaisesTheMinimumLevel) {
    _savegame.Tutorial.UpgradeTutorial = static_cast<int>(TutorialProgressType::Finished);
    auto& model = Start();
    // Reaching 20 of 20 at level 1 puts the tutorial back to InProgress, so Finished is not a
    // final state for it.
    model.AddProgress(20);
    EXPECT_TRUE(model.UpgradeReady().Value());
    EXPECT_EQ(UpgradeTutorial().Value(), TutorialProgressType::InProgress) << "even after it had finished";

    // The argument is the level being upgraded away from. The minimum goes to 2, progress restarts
    // at 0 and the target becomes 30, with level and progress saved together.
    model.Upgrade(1);
    EXPECT_EQ(model.MinimumElementLevel().Value(), 2);
    EXPECT_EQ(model.TargetProgress().Value(), 0);
    EXPECT_EQ(model.TargetRequired().Value(), 30);
    EXPECT_FALSE(model.UpgradeReady().Value());
    EXPECT_EQ(UpgradeTutorial().Value(), TutorialProgressType::Finished);
    EXPECT_EQ(_savegame.Upgrades, (savegame::UpgradeSavegame{2, 0}));

    // Level 2 becomes ready here and level 3 after the upgrade, where 0 of 0 already suffices, yet
    // the tutorial stays Finished.
    model.AddProgress(30);
    model.Upgrade(2);
    EXPECT_EQ(model.MinimumElementLevel().Value(), 3);
    EXPECT_TRUE(model.UpgradeReady().Value()) << "a target of 0 is ready at once";
    EXPECT_EQ(UpgradeTutorial().Value(), TutorialProgressType::Finished) << "readiness above level 1 moves nothing";
}

TEST_F(UpgradeModelTest, UpgradeBelowTheMinimumLevelOnlyFinishesTheTutorial) {
    // The minimum is already 3, so upgrading from 2 is out of date: level and progress 5 stay as
    // they are, and only the tutorial is closed.
    _savegame.Upgrades = {3, 5};
    _savegame.Tutorial.UpgradeTutorial = static_cast<int>(TutorialProgressType::InProgress);
    auto& model = Start();
    model.Upgrade(2);
    EXPECT_EQ(model.MinimumElementLevel().Value(), 3);
    EXPECT_EQ(model.TargetProgress().Value(), 5);
    EXPECT_EQ(UpgradeTutorial().Value(), TutorialProgressType::Finished);
}

TEST_F(UpgradeModelTest, RestartWithAReadyFirstUpgradeStartsItsTutorialAtOnce) {
    _savegame.Upgrades = {1, 20};
    _savegame.Tutorial.UpgradeTutorial = static_cast<int>(TutorialProgressType::Locked);
    // No event follows the start, so Initialize itself has to notice that 20 of 20 is ready and
    // move the tutorial, even from Locked.
    Start();
    EXPECT_EQ(UpgradeTutorial().Value(), TutorialProgressType::InProgress);
}

TEST_F(UpgradeModelTest, StoredValuesAreTakenAsTheyAreAndOnlyChangesAreWrittenBack) {
    // 99 is above the level 2 target of 30 but is not cut on loading; it simply counts as ready.
    _savegame.Upgrades = {2, 99};
    auto& model = Start();
    EXPECT_EQ(model.TargetProgress().Value(), 99);
    EXPECT_TRUE(model.UpgradeReady().Value());
    _savegame.Upgrades.TargetProgress = 7;  // a subscription made now must not write the current value again
    model.UpgradeReady().Subscribe([](bool) {});
    EXPECT_EQ(_savegame.Upgrades.TargetProgress, 7);
    // The model adds to the 99 it holds, not to the 7 put in the record: 99 + 1 = 100 is capped at
    // 30, and that change is written over the 7.
    model.AddProgress(1);
    EXPECT_EQ(model.TargetProgress().Value(), 30);
    EXPECT_EQ(_savegame.Upgrades.TargetProgress, 30);
}

}  // namespace
