/*
 * Exercises a tutorial model that takes its starting states from a savegame, exposes each tutorial
 * as an observable property, derives three summary flags from them and writes changes back as
 * integers. The fixture builds a new savegame and model per test; the tests move properties with
 * SetValue, then compare the flags, the stored integers or the values pushed to subscribers. The
 * last two tests attach TutorialUnlock to such a property and fire its trigger by hand.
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
    // The destructor body runs before any member is destroyed, so the subscriptions end while the
    // model they watch still exists.
    ~TutorialModelTest() override { disposer.Dispose(); }

    struct Flags {
        bool any, overlay, shop;
        friend bool operator==(const Flags&, const Flags&) = default;
    };
    Flags Read() const {
        return {model->AnyTutorialActive().Value(), model->OverlayTutorialInProgress().Value(),
                model->ShopTutorialActive().Value()};
    }

    // Declaration order matters here: the model is constructed from the savegame and the disposer,
    // so both must come before it, and it is destroyed first.
    savegame::Savegame savegame;
    lifetime::Disposer disposer;
    std::unique_ptr<tutorial::TutorialModel> model = std::make_unique<tutorial::TutorialModel>(savegame, disposer);
};

TEST_F(TutorialModelTest, NewGameRunsOnlyTheConnectTutorial) {
    EXPECT_EQ(model->ConnectTutorial().Value(), ConnectTutorialType::ConnectHorizontal);
    EXPECT_EQ(Read(), (Flags{true, false, false}));
}

TEST_F(TutorialModelTest, DerivedFlagsFollowEveryTutorial) {
    // A new game has the connect tutorial running, which would hold the "any" flag at true and
    // hide what the other tutorials contribute.
    model->ConnectTutorial().SetValue(ConnectTutorialType::Finished);
    using Getter = std::function<tutorial::ITutorialModel::Progress&()>;
    // The explicit "auto&" return type keeps each lambda returning the model's own property. Plain
    // deduction would drop the reference, and SetValue has to reach the original.
    const std::pair<const char*, Getter> features[] = {
        {"organize", [&]() -> auto& { return model->OrganizeBoosterTutorial(); }},
        {"wallpapers", [&]() -> auto& { return model->WallpapersTutorial(); }},
        {"upgrade", [&]() -> auto& { return model->UpgradeTutorial(); }},
        {"evolve", [&]() -> auto& { return model->EvolveBoosterTutorial(); }},
        {"combine", [&]() -> auto& { return model->CombineBoosterTutorial(); }},
        {"swap", [&]() -> auto& { return model->SwapBoosterTutorial(); }},
        {"slots", [&]() -> auto& { return model->SlotsTutorial(); }},
        {"quests", [&]() -> auto& { return model->QuestsTutorial(); }},
    };
    for (const auto& [name, tutorialOf] : features) {
        SCOPED_TRACE(name);
        // Organize is the one feature whose Shop state also raises the shop flag; the other seven
        // raise just "any" and "overlay".
        const bool organize = std::string(name) == "organize";
        // Each round ends in Finished, which clears the flags again, so the next feature starts
        // from a quiet model.
        for (auto [state, flags] : {std::pair{P::Locked, Flags{false, false, false}},
                                    {P::Shop, Flags{true, true, organize}},
                                    {P::InProgress, Flags{true, true, false}},
                                    {P::Finished, Flags{false, false, false}}}) {
            tutorialOf().SetValue(state);
            EXPECT_EQ(Read(), flags) << static_cast<int>(state);
        }
    }
}

// Subscribing delivers the current value first, hence the leading false and Locked. Setting Locked
// again publishes nothing. The overlay flag turns true with slots, stays true while quests
// overlaps it, even after slots finishes, and falls when quests finishes too: three values from
// five calls.
TEST_F(TutorialModelTest, FlagsPublishOnlyOnChange) {
    std::vector<bool> overlay;
    disposer.Add(model->OverlayTutorialInProgress().Subscribe([&](bool value) { overlay.push_back(value); }));
    std::vector<TutorialProgressType> slots;
    disposer.Add(model->SlotsTutorial().Subscribe([&](P value) { slots.push_back(value); }));
    model->SlotsTutorial().SetValue(P::Locked);
    model->SlotsTutorial().SetValue(P::InProgress);
    model->QuestsTutorial().SetValue(P::InProgress);
    model->SlotsTutorial().SetValue(P::Finished);
    model->QuestsTutorial().SetValue(P::Finished);
    EXPECT_EQ(overlay, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(slots, (std::vector<P>{P::Locked, P::InProgress, P::Finished}));
}

TEST_F(TutorialModelTest, ChangesReachTheRecordAtOnce) {
    model->ConnectTutorial().SetValue(ConnectTutorialType::PrepareDiagonal);
    model->OrganizeBoosterTutorial().SetValue(P::Shop);
    model->QuestsTutorial().SetValue(P::Finished);
    // No save call is needed before reading the record. Finished is stored as 0 and Locked as 1,
    // so the untouched slots tutorial still reads 1.
    EXPECT_EQ(savegame.Tutorial.ConnectTutorial, 2);
    EXPECT_EQ(savegame.Tutorial.OrganizeBoosterTutorial, 2);
    EXPECT_EQ(savegame.Tutorial.QuestsTutorial, 0);
    EXPECT_EQ(savegame.Tutorial.SlotsTutorial, 1);
}

TEST_F(TutorialModelTest, StartsFromTheStoredValues) {
    savegame.Tutorial = {0, 2, 3, 0, 1, 1, 3, 0, 1};
    // The fixture's model was built before the record was replaced, so a second model is needed to
    // read these values.
    tutorial::TutorialModel loaded(savegame, disposer);
    EXPECT_EQ(loaded.ConnectTutorial().Value(), ConnectTutorialType::Finished);
    EXPECT_EQ(loaded.OrganizeBoosterTutorial().Value(), P::Shop);
    EXPECT_EQ(loaded.WallpapersTutorial().Value(), P::InProgress);
    EXPECT_EQ(loaded.SwapBoosterTutorial().Value(), P::InProgress);
    EXPECT_EQ(loaded.ShopTutorialActive().Value(), true);
}

TEST_F(TutorialModelTest, StoredValuesOutsideTheirEnumerationAreRejected) {
    // The values -1 and 4 lie just outside the stored range 0 to 3.
    for (int stored : {-1, 4, 99}) {
        savegame::Savegame broken;
        broken.Tutorial.ConnectTutorial = stored;
        EXPECT_THROW(tutorial::TutorialModel(broken, disposer), std::out_of_range) << stored;
        // Back to a valid value, so the second throw can only come from the upgrade field.
        broken.Tutorial.ConnectTutorial = 0;
        broken.Tutorial.UpgradeTutorial = stored;
        EXPECT_THROW(tutorial::TutorialModel(broken, disposer), std::out_of_range) << stored;
    }
}

TEST_F(TutorialModelTest, BoosterLookups) {
    // Comparing addresses proves that the lookup hands out the same property, not an equal copy.
    EXPECT_EQ(&model->GetBoosterTutorial(BoosterType::Organize), &model->OrganizeBoosterTutorial());
    EXPECT_EQ(&model->GetBoosterTutorial(BoosterType::Evolve), &model->EvolveBoosterTutorial());
    EXPECT_EQ(&model->GetBoosterTutorial(BoosterType::Swap), &model->SwapBoosterTutorial());
    EXPECT_EQ(&model->GetBoosterTutorial(BoosterType::Combine), &model->CombineBoosterTutorial());
    EXPECT_FALSE(model->IsBoosterUnlocked(BoosterType::Swap));
    model->SwapBoosterTutorial().SetValue(P::InProgress);
    EXPECT_TRUE(model->IsBoosterUnlocked(BoosterType::Swap));
    // EXPECT_THROW checks the type alone; the catch block is needed to compare the message.
    try {
        model->GetBoosterTutorial(static_cast<BoosterType>(7));
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Booster Type: 7 is not supported");
    }
    EXPECT_THROW(model->IsBoosterUnlocked(static_cast<BoosterType>(-1)), std::invalid_argument);
}

TEST_F(TutorialModelTest, UnlockIsArmedOnlyWhenLockedAndFiresOnce) {
    engine::rx::Subject<int> levelStarts;
    auto& slots = model->SlotsTutorial();
    auto& quests = model->QuestsTutorial();
    quests.SetValue(P::Finished);
    // Arm reports whether it attached: slots is still Locked, quests is already Finished and is
    // refused.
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
    levelStarts.OnNext(4);
    EXPECT_EQ(slots.Value(), P::Finished);
}

TEST_F(TutorialModelTest, UnlockDoesNotOverrideAStateMovedMeanwhile) {
    engine::rx::Subject<engine::rx::Unit> trigger;
    auto& organize = model->OrganizeBoosterTutorial();
    ASSERT_TRUE(tutorial::TutorialUnlock::Arm(organize, trigger.AsObservable(), P::Shop, disposer));
    // The state moves on after arming but before the trigger, so being Locked at arming time is
    // not enough for the unlock to apply.
    organize.SetValue(P::Finished);
    trigger.OnNext({});
    EXPECT_EQ(organize.Value(), P::Finished);
}

}  // namespace
