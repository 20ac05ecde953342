/*
 * Checks the tutorial model's states, the flags derived from them, their storage in the savegame
 * and the triggers that unlock them. The fixture builds a model over a fresh savegame; tests set a
 * tutorial's state, register or dispose presenters, and read the flags or the saved numbers back.
 * A feature tutorial counts as an overlay only while it is active and has a presenter, so most
 * flag tests need both steps. The connect tutorial needs no presenter and moves on through reports
 * of merged chains and settled boards.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/rx/rx.hpp"
#include "game/gameplay/tutorial/tutorial_model.hpp"
#include "game/gameplay/tutorial/tutorial_unlock.hpp"

namespace {

using boosters::BoosterType;
using tutorial::ConnectTutorialType;
using tutorial::TutorialProgressType;
using P = TutorialProgressType;

class TutorialModelTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so whatever was added to the disposer ends while the
    // model and the savegame still exist.
    ~TutorialModelTest() override { disposer.Dispose(); }

    // The defaulted comparison lets one expectation check the three flags together, so a change
    // that sets one and wrongly moves another is caught.
    struct Flags {
        bool any, overlay, shop;
        friend bool operator==(const Flags&, const Flags&) = default;
    };
    Flags Read() const {
        return {model->AnyTutorialActive().Value(), model->OverlayTutorialInProgress().Value(),
                model->ShopTutorialActive().Value()};
    }

    savegame::Savegame savegame;
    lifetime::Disposer disposer;
    std::unique_ptr<tutorial::TutorialModel> model = std::make_unique<tutorial::TutorialModel>(savegame, disposer);
};

// The connect tutorial makes the general flag true but not the overlay flag, since the player must
// be able to use the board during it.
TEST_F(TutorialModelTest, NewGameRunsOnlyTheConnectTutorial) {
    EXPECT_EQ(model->ConnectTutorial().Value(), ConnectTutorialType::ConnectHorizontal);
    EXPECT_EQ(Read(), (Flags{true, false, false}));
}

using Getter = std::function<tutorial::ITutorialModel::Progress&(tutorial::TutorialModel&)>;
// Each test has its own model, so the table holds functions that fetch a property from a given
// model. The lambdas need the reference return type: a plain auto return would drop the reference,
// and tests must set the model's own property.
const std::pair<const char*, Getter> KFeatures[] = {
    {"organize", [](auto& m) -> auto& { return m.OrganizeBoosterTutorial(); }},
    {"wallpapers", [](auto& m) -> auto& { return m.WallpapersTutorial(); }},
    {"upgrade", [](auto& m) -> auto& { return m.UpgradeTutorial(); }},
    {"evolve", [](auto& m) -> auto& { return m.EvolveBoosterTutorial(); }},
    {"combine", [](auto& m) -> auto& { return m.CombineBoosterTutorial(); }},
    {"swap", [](auto& m) -> auto& { return m.SwapBoosterTutorial(); }},
    {"slots", [](auto& m) -> auto& { return m.SlotsTutorial(); }},
    {"quests", [](auto& m) -> auto& { return m.QuestsTutorial(); }},
};

TEST_F(TutorialModelTest, DerivedFlagsFollowEveryPresentedTutorial) {
    // A running connect tutorial would keep the general flag true and hide what the feature
    // tutorials contribute.
    model->ConnectTutorial().SetValue(ConnectTutorialType::Finished);
    for (const auto& [name, tutorialOf] : KFeatures) {
        SCOPED_TRACE(name);
        auto presenter = model->RegisterPresenter(tutorialOf(*model));
        // Only the organize tutorial raises the shop flag in its Shop state. The others still
        // count as active and as an overlay there, but leave that flag false.
        const bool organize = std::string(name) == "organize";
        for (auto [state, flags] : {std::pair{P::Locked, Flags{false, false, false}},
                                    {P::Shop, Flags{true, true, organize}},
                                    {P::InProgress, Flags{true, true, false}},
                                    {P::Finished, Flags{false, false, false}}}) {
            tutorialOf(*model).SetValue(state);
            EXPECT_EQ(Read(), flags) << static_cast<int>(state);
        }
        // Ends the registration so that the next round starts with no presenter from this one.
        presenter->Dispose();
    }
}

// A saved tutorial whose screen is not in the game must not stop play.
TEST_F(TutorialModelTest, ATutorialShowsOnlyWhileAPresenterIsRegistered) {
    model->ConnectTutorial().SetValue(ConnectTutorialType::Finished);
    for (const auto& [name, tutorialOf] : KFeatures) {
        SCOPED_TRACE(name);
        auto& tutorial = tutorialOf(*model);
        // Organize is tested in Shop and the rest in InProgress; both states would show an overlay
        // if a presenter were there.
        tutorial.SetValue(name == std::string("organize") ? P::Shop : P::InProgress);
        EXPECT_FALSE(model->OverlayTutorialInProgress().Value());
        EXPECT_FALSE(model->AnyTutorialActive().Value());

        // Registrations are counted per tutorial, so the overlay stays up until the last of the
        // two is disposed.
        auto first = model->RegisterPresenter(tutorial);
        auto second = model->RegisterPresenter(tutorial);
        EXPECT_TRUE(model->OverlayTutorialInProgress().Value());
        first->Dispose();
        first->Dispose();  // a second dispose counts nothing
        // Had the repeated dispose been counted, the two registrations would now be used up and
        // this flag would already be false.
        EXPECT_TRUE(model->OverlayTutorialInProgress().Value());
        second->Dispose();
        EXPECT_FALSE(model->OverlayTutorialInProgress().Value());
        EXPECT_FALSE(model->AnyTutorialActive().Value());
        tutorial.SetValue(P::Finished);
    }
}

// A property is accepted for being one of this model's own objects, not for its type or value. The
// other model shares the same savegame and its property is still refused, as is one that belongs
// to no model.
TEST_F(TutorialModelTest, PresentersRegisterForFeatureTutorialsOfTheirModelOnly) {
    tutorial::TutorialModel other(savegame, disposer);
    EXPECT_THROW(model->RegisterPresenter(other.UpgradeTutorial()), std::invalid_argument);
    tutorial::ITutorialModel::Progress loose(P::InProgress);
    EXPECT_THROW(model->RegisterPresenter(loose), std::invalid_argument);

    // A presenter that outlives the model ends its registration harmlessly.
    auto late = model->RegisterPresenter(model->SlotsTutorial());
    disposer.Dispose();
    model.reset();
    late->Dispose();
}

// Subscribing delivers the current value first, hence the leading false and Locked. Setting Locked
// again publishes nothing. The overlay flag turns true with slots, stays true while quests
// overlaps it, and turns false only when quests finishes too, which gives three values for five
// changes.
TEST_F(TutorialModelTest, FlagsPublishOnlyOnChange) {
    std::vector<bool> overlay;
    disposer.Add(model->OverlayTutorialInProgress().Subscribe([&](bool value) { overlay.push_back(value); }));
    std::vector<TutorialProgressType> slots;
    disposer.Add(model->SlotsTutorial().Subscribe([&](P value) { slots.push_back(value); }));
    disposer.Add(model->RegisterPresenter(model->SlotsTutorial()));
    disposer.Add(model->RegisterPresenter(model->QuestsTutorial()));
    model->SlotsTutorial().SetValue(P::Locked);
    model->SlotsTutorial().SetValue(P::InProgress);
    model->QuestsTutorial().SetValue(P::InProgress);
    model->SlotsTutorial().SetValue(P::Finished);
    model->QuestsTutorial().SetValue(P::Finished);
    EXPECT_EQ(overlay, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(slots, (std::vector<P>{P::Locked, P::InProgress, P::Finished}));
}

// No save call is needed: setting a property writes its number into the savegame record
// immediately. SlotsTutorial was not touched and keeps 1, the number for Locked.
TEST_F(TutorialModelTest, ChangesReachTheRecordAtOnce) {
    model->ConnectTutorial().SetValue(ConnectTutorialType::PrepareDiagonal);
    model->OrganizeBoosterTutorial().SetValue(P::Shop);
    model->QuestsTutorial().SetValue(P::Finished);
    EXPECT_EQ(savegame.Tutorial.ConnectTutorial, 2);
    EXPECT_EQ(savegame.Tutorial.OrganizeBoosterTutorial, 2);
    EXPECT_EQ(savegame.Tutorial.QuestsTutorial, 0);
    EXPECT_EQ(savegame.Tutorial.SlotsTutorial, 1);
}

TEST_F(TutorialModelTest, StartsFromTheStoredValues) {
    // In this record 0 stands for Finished, 2 for Shop and 3 for InProgress. The savegame is
    // changed after the fixture's model was built, so a second model has to be constructed to read
    // it.
    savegame.Tutorial = {0, 2, 3, 0, 1, 1, 3, 0, 1};
    tutorial::TutorialModel loaded(savegame, disposer);
    EXPECT_EQ(loaded.ConnectTutorial().Value(), ConnectTutorialType::Finished);
    EXPECT_EQ(loaded.OrganizeBoosterTutorial().Value(), P::Shop);
    EXPECT_EQ(loaded.WallpapersTutorial().Value(), P::InProgress);
    EXPECT_EQ(loaded.SwapBoosterTutorial().Value(), P::InProgress);
    // No presenter is registered on this model, so the shop flag follows the organize state alone,
    // unlike the overlay flag.
    EXPECT_EQ(loaded.ShopTutorialActive().Value(), true);
}

TEST_F(TutorialModelTest, StoredValuesOutsideTheirEnumerationAreRejected) {
    // Takes one value below the range, the first one above 3, and one far outside.
    for (int stored : {-1, 4, 99}) {
        savegame::Savegame broken;
        broken.Tutorial.ConnectTutorial = stored;
        EXPECT_THROW(tutorial::TutorialModel(broken, disposer), std::out_of_range) << stored;
        // Makes the connect value valid again, so the second exception can only come from the
        // upgrade value.
        broken.Tutorial.ConnectTutorial = 0;
        broken.Tutorial.UpgradeTutorial = stored;
        EXPECT_THROW(tutorial::TutorialModel(broken, disposer), std::out_of_range) << stored;
    }
}

// The connect tutorial's transitions, from every step: a merged chain moves the two
// chain steps on; a settled board lays out the diagonal exercise (before the step
// says so) only from PrepareDiagonal on level 1, and ends an unfinished tutorial
// past level 1.
TEST_F(TutorialModelTest, TheConnectTutorialMovesOnFromTheBoardsAndTheSelectionsReports) {
    using C = ConnectTutorialType;
    enum class Report { ChainMerged, BoardSettled };
    struct Case {
        C from;
        Report report;
        int level;
        C to;
        bool laidOut;
    };
    // The level matters only to the settled board; ChainMerged takes no argument, so its rows
    // simply carry 1. For a settled board, PrepareDiagonal on level 1 leads to ConnectDiagonal
    // with a layout, but on level 2 it leads straight to Finished without one.
    const Case cases[] = {
        {C::ConnectHorizontal, Report::ChainMerged, 1, C::PrepareDiagonal, false},
        {C::PrepareDiagonal, Report::ChainMerged, 1, C::PrepareDiagonal, false},
        {C::ConnectDiagonal, Report::ChainMerged, 1, C::Finished, false},
        {C::Finished, Report::ChainMerged, 1, C::Finished, false},
        {C::ConnectHorizontal, Report::BoardSettled, 1, C::ConnectHorizontal, false},
        {C::PrepareDiagonal, Report::BoardSettled, 1, C::ConnectDiagonal, true},
        {C::ConnectDiagonal, Report::BoardSettled, 1, C::ConnectDiagonal, false},
        {C::Finished, Report::BoardSettled, 1, C::Finished, false},
        {C::ConnectHorizontal, Report::BoardSettled, 2, C::Finished, false},
        {C::PrepareDiagonal, Report::BoardSettled, 2, C::Finished, false},
        {C::ConnectDiagonal, Report::BoardSettled, 7, C::Finished, false},
        {C::Finished, Report::BoardSettled, 2, C::Finished, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.from) << " report " << static_cast<int>(c.report)
                                        << " level " << c.level);
        // One model serves all rows, so the starting step is forced here instead of being
        // inherited from the row before.
        model->ConnectTutorial().SetValue(c.from);
        bool laidOut = false;
        if (c.report == Report::ChainMerged) {
            model->ChainMerged();
        } else {
            // The callback stands in for the board's layout work. It must run inside this call and
            // before the step changes, because the flag and the step are read right afterwards.
            model->BoardSettled(c.level, [&] {
                laidOut = true;
                EXPECT_EQ(model->ConnectTutorial().Value(), c.from) << "laid out before the step moves on";
            });
        }
        EXPECT_EQ(model->ConnectTutorial().Value(), c.to);
        EXPECT_EQ(savegame.Tutorial.ConnectTutorial, static_cast<int>(c.to));
        EXPECT_EQ(laidOut, c.laidOut);
    }
}

TEST_F(TutorialModelTest, BoosterLookups) {
    // Comparing addresses proves that the lookup returns the model's own property, so a change
    // made through it reaches the model.
    EXPECT_EQ(&model->GetBoosterTutorial(BoosterType::Organize), &model->OrganizeBoosterTutorial());
    EXPECT_EQ(&model->GetBoosterTutorial(BoosterType::Evolve), &model->EvolveBoosterTutorial());
    EXPECT_EQ(&model->GetBoosterTutorial(BoosterType::Swap), &model->SwapBoosterTutorial());
    EXPECT_EQ(&model->GetBoosterTutorial(BoosterType::Combine), &model->CombineBoosterTutorial());
    EXPECT_FALSE(model->IsBoosterUnlocked(BoosterType::Swap));
    model->SwapBoosterTutorial().SetValue(P::InProgress);
    EXPECT_TRUE(model->IsBoosterUnlocked(BoosterType::Swap));
    try {
        // The cast makes a booster value outside the enumerators. FAIL reports a lookup that
        // returns normally, and the handler checks that the message carries the number.
        model->GetBoosterTutorial(static_cast<BoosterType>(7));
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Booster Type: 7 is not supported");
    }
    // An unknown booster raises an error here as well, instead of being reported as locked.
    EXPECT_THROW(model->IsBoosterUnlocked(static_cast<BoosterType>(-1)), std::invalid_argument);
}

// Arm returns whether it set up the unlock: true for slots, which is Locked, and false for quests,
// which is already Finished and must stay so when level 4 starts.
TEST_F(TutorialModelTest, UnlockIsArmedOnlyWhenLockedAndFiresOnce) {
    engine::rx::Subject<int> levelStarts;
    auto& slots = model->SlotsTutorial();
    auto& quests = model->QuestsTutorial();
    quests.SetValue(P::Finished);
    EXPECT_TRUE(tutorial::TutorialUnlock::Arm(slots, tutorial::TutorialUnlock::LevelStartAt(levelStarts.AsObservable(), 4),
                                              P::InProgress, disposer));
    EXPECT_FALSE(tutorial::TutorialUnlock::Arm(
        quests, tutorial::TutorialUnlock::LevelStartAt(levelStarts.AsObservable(), 4), P::InProgress, disposer));

    levelStarts.OnNext(5);  // past the unlock level: no unlock
    EXPECT_EQ(slots.Value(), P::Locked);
    levelStarts.OnNext(4);
    EXPECT_EQ(slots.Value(), P::InProgress);
    EXPECT_EQ(quests.Value(), P::Finished);
    slots.SetValue(P::Finished);
    // The same level starting again must not pull a finished tutorial back to InProgress.
    levelStarts.OnNext(4);
    EXPECT_EQ(slots.Value(), P::Finished);
}

TEST_F(TutorialModelTest, UnlockDoesNotOverrideAStateMovedMeanwhile) {
    engine::rx::Subject<engine::rx::Unit> trigger;
    auto& organize = model->OrganizeBoosterTutorial();
    // Asserted because without an armed unlock the final expectation would hold for the wrong
    // reason.
    ASSERT_TRUE(tutorial::TutorialUnlock::Arm(organize, trigger.AsObservable(), P::Shop, disposer));
    organize.SetValue(P::Finished);
    // The state left Locked after arming, so the trigger must find that out when it fires and
    // leave Finished alone.
    trigger.OnNext({});
    EXPECT_EQ(organize.Value(), P::Finished);
}

}  // namespace
