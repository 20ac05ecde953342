/*
 * Covers the album's central state: discovered tiers, tab unlocks, the wallpapers tutorial's
 * trigger, duplicate counting and claimed tiers. A test prepares the fixture's save record, starts
 * the model and acts on it directly or through level and tutorial signals. The checks read both
 * the model's properties and the record, since a change has to reach the two of them.
 */
#include "game/collection/album/collection_model.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/collection/album/album_fixture.hpp"

namespace album {
namespace {

using savegame::PurchasedWallpaperSavegame;
using testing::AlbumFixture;
using tutorial::TutorialProgressType;

// Copies the amounts in the model's own order, so that a comparison also checks which wallpaper
// lost a copy.
std::vector<int> Amounts(const ICollectionModel& model) {
    std::vector<int> amounts;
    for (const auto& entry : model.CollectedWallpapers()) amounts.push_back(entry.Amount);
    return amounts;
}

TEST(CollectionModelTest, NewGameHasNoTierAndALockedAlbum) {
    AlbumFixture fixture;
    auto& model = fixture.Start();
    EXPECT_EQ(model.HighestDiscoveredTier().Value(), 0);
    // The next element level to discover is five per tier: 5 at tier 0, and 10 once tier 1 is
    // discovered.
    EXPECT_EQ(model.NextElementLevelToDiscover().Value(), 5);
    EXPECT_FALSE(model.CollectionTabUnlocked().Value());
    EXPECT_FALSE(model.WallpapersTabUnlocked().Value());
    EXPECT_FALSE(model.AlbumUnlocked().Value());
    EXPECT_EQ(model.ActiveTab().Value(), AlbumTab::Wallpapers);
    EXPECT_FALSE(model.IsElementTierDiscovered(1));

    model.UpdateHighestDiscoveredTier();
    EXPECT_EQ(fixture.savegame.Collection.HighestDiscoveredElementTier, 1);
    EXPECT_EQ(model.NextElementLevelToDiscover().Value(), 10);
    EXPECT_TRUE(model.AlbumUnlocked().Value());
    // The argument is an element level. With tier 1 discovered, level 5 is still inside it and
    // level 6 already belongs to tier 2.
    EXPECT_TRUE(model.IsElementTierDiscovered(5));
    EXPECT_FALSE(model.IsElementTierDiscovered(6));
}

TEST(CollectionModelTest, TheUnlockLevelStartsTheWallpapersTutorialOnce) {
    AlbumFixture fixture;
    auto& model = fixture.Start();
    // One level below the unlock level of 4, so the tutorial stays locked.
    fixture.StartLevel(3);
    EXPECT_EQ(fixture.tutorial->WallpapersTutorial().Value(), TutorialProgressType::Locked);

    fixture.StartLevel(AlbumFixture::KUnlockWallpapersLevel);
    EXPECT_EQ(fixture.tutorial->WallpapersTutorial().Value(), TutorialProgressType::InProgress);
    EXPECT_TRUE(model.WallpapersTabUnlocked().Value());
    EXPECT_TRUE(model.AlbumUnlocked().Value());

    fixture.tutorial->WallpapersTutorial().SetValue(TutorialProgressType::Finished);
    // Starting the unlock level again must not set a finished tutorial back to in progress.
    fixture.StartLevel(AlbumFixture::KUnlockWallpapersLevel);
    EXPECT_EQ(fixture.tutorial->WallpapersTutorial().Value(), TutorialProgressType::Finished);
}

TEST(CollectionModelTest, TheUpgradeUnlockDiscoversTierOneOnlyWhenNoneIs) {
    // From 0 the upgrade tutorial lifts the tier to 1. From 2 it has to stay at 2, because setting
    // it to 1 would lose progress.
    for (const int tierBefore : {0, 2}) {
        AlbumFixture fixture;
        fixture.savegame.Collection.HighestDiscoveredElementTier = tierBefore;
        auto& model = fixture.Start();
        EXPECT_EQ(model.HighestDiscoveredTier().Value(), tierBefore);  // not at construction
        fixture.tutorial->UpgradeTutorial().SetValue(TutorialProgressType::InProgress);
        EXPECT_EQ(model.HighestDiscoveredTier().Value(), tierBefore == 0 ? 1 : tierBefore) << tierBefore;
        EXPECT_TRUE(model.CollectionTabUnlocked().Value());
    }
}

TEST(CollectionModelTest, RepeatedWallpapersCountAsDuplicatesAndSave) {
    AlbumFixture fixture;
    auto& model = fixture.Start();
    model.AddWallpaper(1, 3);
    model.AddWallpaper(1, 3);
    model.AddWallpaper(1, 4);
    ASSERT_EQ(fixture.savegame.Collection.CollectedWallpapers.size(), 2U);
    // The repeat raised the amount of the existing entry to 2 instead of adding another, so there
    // are two entries for three calls.
    EXPECT_EQ(fixture.savegame.Collection.CollectedWallpapers[0], (PurchasedWallpaperSavegame{1, 3, 2}));
    // Copies beyond the first count: (2 - 1) + (1 - 1) = 1.
    EXPECT_EQ(model.DuplicateWallpapers().Value(), 1);
    EXPECT_TRUE(model.IsWallpaperCollected(1, 4));
    EXPECT_FALSE(model.IsWallpaperCollected(1, 5));
    EXPECT_EQ(fixture.savegameService.saves, 3);
}

TEST(CollectionModelTest, RemovingDuplicatesTakesFromTheRichestEarliestFirst) {
    struct Case {
        std::vector<int> amounts;
        int remove;
        std::vector<int> expected;
    };
    // In the first case the second entry goes from 6 to 5, then the third does, and at 5 against 5
    // the earlier one gives again: {4, 4, 5}. In the last there are 1 + 0 + 2 = 3 duplicates to
    // take, however many are asked for.
    const std::vector<Case> cases{
        {{4, 6, 6}, 3, {4, 4, 5}},
        {{1, 3, 2}, 2, {1, 1, 2}},
        // More than there are: every wallpaper keeps its first copy.
        {{2, 1, 3}, 9, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        AlbumFixture fixture;
        for (size_t i = 0; i < c.amounts.size(); ++i) {
            // Written to the record before Start(), so the model loads these amounts without going
            // through AddWallpaper() and its saves.
            fixture.savegame.Collection.CollectedWallpapers.push_back({1, static_cast<int>(i), c.amounts[i]});
        }
        auto& model = fixture.Start();
        model.RemoveDuplicates(c.remove);
        EXPECT_EQ(Amounts(model), c.expected);
        int duplicates = 0;
        // The expected count follows from the amounts, for example 3 + 3 + 4 = 10 in the first
        // case.
        for (const int amount : c.expected) duplicates += amount - 1;
        EXPECT_EQ(model.DuplicateWallpapers().Value(), duplicates);
        // The model's list matched above; this confirms that the removal was written to the save
        // record too.
        EXPECT_EQ(fixture.savegame.Collection.CollectedWallpapers.back().Amount, c.expected.back());
    }
}

TEST(CollectionModelTest, ClaimedTiersAndTheTabAreKept) {
    AlbumFixture fixture;
    auto& model = fixture.Start();
    model.ClaimAlbumTier(2);
    EXPECT_EQ(fixture.savegame.Collection.ClaimedAlbumTiers, std::vector<int>{2});
    EXPECT_EQ(fixture.savegameService.saves, 1);
    model.SwitchTab(AlbumTab::Collection);
    EXPECT_EQ(model.ActiveTab().Value(), AlbumTab::Collection);
}

}  // namespace
}  // namespace album
