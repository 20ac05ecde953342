/*
 * Checks that the reactive collection state starts from a savegame record and writes later changes
 * back into it. CollectionPersistence takes the record by reference along with a disposer, and the
 * tests change its lists and values, then read the record directly. Write-back happens during the
 * change itself, with no save call or frame step in between. It lasts until the disposer ends,
 * after which the record keeps its last content.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/frame/persistence/collection_persistence.hpp"

using persistence::CollectionPersistence;
using savegame::PurchasedWallpaperSavegame;

namespace {

class CollectionPersistenceTest : public ::testing::Test {
protected:
    CollectionPersistenceTest() {
        // Three different tiers, so that a move, a removal or an insertion each leaves a list that
        // cannot be mistaken for another.
        record.ClaimedAlbumTiers = {1, 2, 3};
        record.CollectedWallpapers = {{.Chapter = 1, .LevelIndex = 0, .Amount = 1}};
        record.ClaimedWallpaperChapters = {1};
        record.HighestDiscoveredElementTier = 2;
    }

    lifetime::Disposer disposer;
    savegame::CollectionSavegame record;
};

TEST_F(CollectionPersistenceTest, StartsFromTheRecord) {
    CollectionPersistence collection(record, disposer);
    EXPECT_EQ(collection.HighestDiscoveredTier().Value(), 2);
    EXPECT_EQ(collection.ClaimedAlbumTiers().Items(), record.ClaimedAlbumTiers);
    EXPECT_EQ(collection.CollectedWallpapers().Items(), record.CollectedWallpapers);
    EXPECT_EQ(collection.ClaimedWallpaperChapters().Items(), record.ClaimedWallpaperChapters);
}

TEST_F(CollectionPersistenceTest, EveryKindOfChangeOfAListReachesTheRecord) {
    using Tiers = engine::rx::ReactiveCollection<int>;
    // One way of changing the list, with the content the record must have afterwards; name
    // identifies the case when it fails.
    struct Case {
        const char* name;
        std::function<void(Tiers&)> change;
        std::vector<int> expected;
    };
    // Remove takes a value, not an index: Remove(2) leaves {1, 3}. Replace and Move take indexes,
    // so Move(0, 2) carries the 1 to the end and gives {2, 3, 1}.
    const std::vector<Case> cases{
        {"add", [](Tiers& t) { t.Add(4); }, {1, 2, 3, 4}},
        {"insert", [](Tiers& t) { t.Insert(0, 9); }, {9, 1, 2, 3}},
        {"remove", [](Tiers& t) { t.Remove(2); }, {1, 3}},
        {"replace", [](Tiers& t) { t.Replace(1, 8); }, {1, 8, 3}},
        {"move", [](Tiers& t) { t.Move(0, 2); }, {2, 3, 1}},
        {"clear", [](Tiers& t) { t.Clear(); }, {}},
    };
    for (const Case& c : cases) {
        // Each case works on its own copy, so it starts from {1, 2, 3} whatever the case before it
        // did.
        savegame::CollectionSavegame fresh = record;
        lifetime::Disposer scope;
        CollectionPersistence collection(fresh, scope);
        c.change(collection.ClaimedAlbumTiers());
        EXPECT_EQ(fresh.ClaimedAlbumTiers, c.expected) << c.name;
        // Ends the write-back while both the collection and the record copy are still alive.
        scope.Dispose();
    }
}

TEST_F(CollectionPersistenceTest, RaisingAWallpapersAmountReachesTheRecord) {
    CollectionPersistence collection(record, disposer);
    auto& wallpapers = collection.CollectedWallpapers();
    // The entry is copied, raised from 1 to 2 and put back with Replace, as the list reports a
    // replacement and cannot notice an edit to a copy.
    PurchasedWallpaperSavegame duplicate = wallpapers[0];
    ++duplicate.Amount;
    wallpapers.Replace(0, duplicate);
    EXPECT_EQ(record.CollectedWallpapers[0].Amount, 2);

    wallpapers.Add({.Chapter = 2, .LevelIndex = -1, .Amount = 1});
    EXPECT_EQ(record.CollectedWallpapers.size(), 2u);
    // A negative level index is stored unchanged, neither clamped nor refused.
    EXPECT_EQ(record.CollectedWallpapers[1].LevelIndex, -1);
}

TEST_F(CollectionPersistenceTest, ChaptersAndTierWriteBackAndStopWithTheContext) {
    CollectionPersistence collection(record, disposer);
    collection.ClaimedWallpaperChapters().Add(2);
    collection.HighestDiscoveredTier().SetValue(5);
    EXPECT_EQ(record.ClaimedWallpaperChapters, (std::vector<int>{1, 2}));
    EXPECT_EQ(record.HighestDiscoveredElementTier, 5);

    disposer.Dispose();
    // The reactive list can still be changed after the end, but the 3 no longer reaches the
    // record.
    collection.ClaimedWallpaperChapters().Add(3);
    EXPECT_EQ(record.ClaimedWallpaperChapters, (std::vector<int>{1, 2}));
}

}  // namespace
