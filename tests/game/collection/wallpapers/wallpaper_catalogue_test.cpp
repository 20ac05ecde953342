/*
 * Checks the wallpaper catalogue through a fixture that builds pool, chapters, slots and a
 * counting save service around one savegame record. Each test starts the catalogue first, then
 * raises the unlocked level or adds copies, and reads the outcome back from observable values.
 * Copies flow from a single wallpaper into the chapter's collected count, from there into a
 * claimable reward, and surplus copies into the duplicates exchange. Both payouts end in the same
 * spin balance, so tests compare it with a value taken beforehand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/collection/wallpapers/duplicates_exchange_model.hpp"
#include "tests/game/collection/wallpapers/catalogue_fixture.hpp"

namespace wallpapers {
namespace {

using testing::CatalogueFixture;
using testing::KChapters;

// A picture unlocks at 7 * (chapter - 1) + index + 2 and a live wallpaper, index -1, together with
// its chapter's last picture. So (1, 6) gives 0 + 6 + 2 = 8, (1, -1) also gives 8, and (2, 0)
// gives 7 + 0 + 2 = 9.
TEST(WallpaperCatalogueTest, UnlockLevelsFollowTheLevelsWon) {
    struct Case {
        WallpaperItemData data;
        int unlockLevel;
    };
    for (const auto& c : std::vector<Case>{{{0, -1}, 1}, {{1, 0}, 2}, {{1, 6}, 8}, {{1, -1}, 8}, {{2, 0}, 9},
                                           {{2, 6}, 15}, {{2, -1}, 15}}) {
        EXPECT_EQ(WallpaperModel::UnlockLevelOf(c.data), c.unlockLevel) << c.data.Chapter << "," << c.data.LevelIndex;
    }

    CatalogueFixture fixture;
    fixture.StartCatalogue();
    auto& wallpaper = *fixture.pool->GetChapterModels(1)[1];  // (1, 0)
    EXPECT_EQ(wallpaper.State().Value(), WallpaperState::Locked);
    fixture.highestUnlockedLevel.SetValue(2);
    EXPECT_EQ(wallpaper.State().Value(), WallpaperState::Unlocked);
    // Level 8 opens the last picture of chapter 1 and its live wallpaper, while (2, 0) needs level
    // 9 and must stay shut.
    fixture.highestUnlockedLevel.SetValue(8);
    for (auto* model : fixture.pool->GetChapterModels(1)) EXPECT_TRUE(model->IsUnlocked().Value());
    EXPECT_FALSE(fixture.pool->GetChapterModels(2)[1]->IsUnlocked().Value());
}

TEST(WallpaperCatalogueTest, ANewGameOwnsTheWelcomeWallpaperAndNothingElse) {
    CatalogueFixture fixture;
    fixture.StartCatalogue();
    const auto& all = fixture.pool->AllModels();
    // One welcome wallpaper, then eight for each chapter: the live one first, followed by seven
    // pictures. That order is why position 1 is live and position 2 has level index 0.
    ASSERT_EQ(all.size(), 1U + 8U * KChapters);
    EXPECT_TRUE(all[0]->IsWelcomeWallpaper());
    EXPECT_EQ(all[0]->State().Value(), WallpaperState::Collected);
    EXPECT_EQ(all[0]->Amount(), 1);
    EXPECT_EQ(fixture.savegameService.saves, 1);
    for (size_t i = 1; i < all.size(); ++i) EXPECT_EQ(all[i]->State().Value(), WallpaperState::Locked) << i;
    EXPECT_TRUE(all[1]->IsLive());
    EXPECT_EQ(all[2]->LevelIndex(), 0);
    EXPECT_EQ(fixture.chapters->Models().size(), static_cast<size_t>(KChapters));
}

TEST(WallpaperCatalogueTest, ARepeatAddsACopyButNotACollectedWallpaper) {
    CatalogueFixture fixture;
    fixture.StartCatalogue();
    auto& wallpaper = *fixture.pool->GetChapterModels(1)[2];
    wallpaper.AddWallpaper();
    wallpaper.AddWallpaper();
    EXPECT_EQ(wallpaper.Amount(), 2);
    EXPECT_EQ(wallpaper.State().Value(), WallpaperState::Collected);  // though still locked
    EXPECT_EQ(fixture.chapters->GetModel(1).CollectedAmount().Value(), 1);
}

TEST(WallpaperCatalogueTest, AFullChapterPaysItsSpinsOnceAndStaysClaimed) {
    CatalogueFixture fixture;
    fixture.StartCatalogue();
    const uint32_t spinsBefore = fixture.slots->Spins().Value();
    auto& chapter = fixture.chapters->GetModel(3);
    fixture.CollectChapter(3);
    EXPECT_EQ(chapter.CollectedAmount().Value(), 8);
    EXPECT_TRUE(chapter.Claimable().Value());
    EXPECT_TRUE(fixture.chapters->AnyRewardsClaimable().Value());

    // The second claim has to do nothing, otherwise the balance would rise by 60 and two rewards
    // would be received.
    chapter.ClaimReward();
    chapter.ClaimReward();
    EXPECT_EQ(fixture.slots->Spins().Value(), spinsBefore + 30U);
    ASSERT_EQ(fixture.received.size(), 1U);
    EXPECT_EQ(fixture.received[0].Type, rewards::ItemType::Spin);
    EXPECT_EQ(fixture.received[0].Source, rewards::ItemSource::Reward);
    EXPECT_EQ(fixture.received[0].Amount, 30U);
    EXPECT_FALSE(chapter.Claimable().Value());
    EXPECT_FALSE(fixture.chapters->AnyRewardsClaimable().Value());

    // A restart over the same record keeps the claim.
    CatalogueFixture restarted;
    // The record is put in place before the catalogue starts, so the claim has to be picked up by
    // the start itself.
    restarted.savegame = fixture.savegame;
    restarted.StartCatalogue();
    EXPECT_TRUE(restarted.chapters->GetModel(3).Claimed().Value());
    EXPECT_FALSE(restarted.chapters->AnyRewardsClaimable().Value());
}

TEST(WallpaperCatalogueTest, TenDuplicatesBuyTenSpins) {
    CatalogueFixture fixture;
    fixture.StartCatalogue();
    DuplicatesExchangeModel exchange(*fixture.model, *fixture.slots, fixture.savegameService, fixture.broker);
    const uint32_t spinsBefore = fixture.slots->Spins().Value();
    auto& first = *fixture.pool->GetChapterModels(1)[1];
    auto& second = *fixture.pool->GetChapterModels(1)[2];
    // The first copy of each wallpaper is no duplicate: 7 copies give 6 duplicates and 4 give 3,
    // together 9, one short of an exchange.
    for (int i = 0; i < 7; ++i) first.AddWallpaper();
    for (int i = 0; i < 4; ++i) second.AddWallpaper();
    exchange.ExchangeDuplicates();  // 9 duplicates: not yet
    EXPECT_FALSE(exchange.CanExchange().Value());
    EXPECT_EQ(fixture.slots->Spins().Value(), spinsBefore);

    // Three more copies bring the second wallpaper to 7, so 6 + 6 = 12 duplicates.
    second.AddWallpaper();
    second.AddWallpaper();
    second.AddWallpaper();
    ASSERT_EQ(exchange.DuplicateWallpapers().Value(), 12);
    EXPECT_TRUE(exchange.CanExchange().Value());
    const int savesBefore = fixture.savegameService.saves;
    exchange.ExchangeDuplicates();
    // One exchange takes exactly ten and leaves the remainder. Of 14 copies 4 stay: one of each
    // wallpaper, which must never be spent, and 2 duplicates.
    EXPECT_EQ(fixture.slots->Spins().Value(), spinsBefore + 10U);
    EXPECT_EQ(exchange.DuplicateWallpapers().Value(), 2);
    EXPECT_FALSE(exchange.CanExchange().Value());
    EXPECT_GE(first.Amount(), 1);
    EXPECT_GE(second.Amount(), 1);
    EXPECT_EQ(first.Amount() + second.Amount(), 4);
    // The whole exchange is written in a single save, not one for each copy removed.
    EXPECT_EQ(fixture.savegameService.saves, savesBefore + 1);
    ASSERT_FALSE(fixture.received.empty());
    EXPECT_EQ(fixture.received.back().Source, rewards::ItemSource::DuplicatesExchange);
}

}  // namespace
}  // namespace wallpapers
