/*
 * Checks the daily limit of the coin and spins ad packages: five finished ads a day, counted in
 * the save and reset at local midnight. A test prepares the save and the tutorial, builds a model
 * through Coins() or Spins(), and then moves a fake clock, answers ads or sends pause signals. The
 * reset can come at construction, on a frame after midnight, on resume or with the next watched
 * ad. Both models share one Ads record but keep separate fields in it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/loop/frame_scheduler.hpp"
#include "engine/loop/game_time.hpp"
#include "engine/time/fake_clock.hpp"
#include "game/collection/shop/coin_ad_package_model.hpp"
#include "game/collection/shop/spins_ad_package_model.hpp"
#include "game/frame/persistence/slots_persistence.hpp"
#include "game/frame/resources/resources_service.hpp"
#include "game/gameplay/core/open_shop_command.hpp"
#include "game/gameplay/tutorial/tutorial_model.hpp"
#include "tests/support/answering_ads.hpp"

namespace shop {
namespace {

using ads::VideoResult;
using engine::time::DateTime;
using engine::time::DateTimeKind;
using engine::time::DateTimeOffset;
using engine::time::TimeSpan;
using tutorial::TutorialProgressType;

// 22:30 local time in a zone five hours west of UTC.
const TimeSpan KZone = TimeSpan::FromHours(-5);
// In UTC this is already 15 March, in the zone still 14 March. Local midnight is 05:00 UTC, while
// a count that went by the UTC date would reset only 20.5 hours from now, so the two rules give
// different results.
const DateTime KEvening(2026, 3, 15, 3, 30, 0, DateTimeKind::Utc);

// Keeps the offset with the local time: 03:30 UTC on 15 March becomes 22:30 on 14 March at -05:00.
DateTimeOffset LocalStamp(DateTime utc, TimeSpan zone) { return DateTimeOffset(utc.ToLocalTime(zone), zone); }

// The ad packages over a real Ads record, coins, spins and tutorial state, on a
// fake clock and zone; each frame is a twentieth of a second.
class AdPackageTest : public ::testing::Test {
protected:
    AdPackageTest() { tutorial.OrganizeBoosterTutorial().SetValue(TutorialProgressType::Finished); }

    CoinAdPackageModel& Coins() {
        // Built on first use, because construction already reads the saved count and stamp and may
        // reset them. A test that changes the save must do so before its first call.
        if (!coinModel) coinModel.emplace(savegame.Ads, resources, tutorial, broker, Services());
        return *coinModel;
    }
    SpinsAdPackageModel& Spins() {
        if (!spinsModel) spinsModel.emplace(savegame.Ads, spins, ads, clock, scheduler, appPause.AsObservable(), disposer);
        return *spinsModel;
    }
    DailyAdPackage::Services Services() { return {ads, clock, scheduler, appPause.AsObservable(), disposer}; }
    void Frame() {
        time.BeginFrame(0.05);
        scheduler.RunUpdate();
    }
    // Watches one ad of `model` to its end, or to `result`.
    template <class Model>
    std::optional<VideoResult> Watch(Model& model, VideoResult result = VideoResult::Finished) {
        // Stays empty if the callback is not called. The lambda refers to this local, so the ad
        // must be answered before the function returns.
        std::optional<VideoResult> heard;
        model.WatchAd([&heard](VideoResult r) { heard = r; });
        ads.Answer(result);
        return heard;
    }
    void PassTime(TimeSpan span) {
        // The clock moves first so that the frame's timers see the new time. Two tests move the
        // clock without a frame on purpose, to leave the midnight timer unfired.
        clock.Advance(span);
        Frame();
    }

    engine::time::FakeClock clock{KEvening, KZone};
    engine::loop::GameTime time;
    engine::loop::FrameScheduler scheduler{time};
    lifetime::Disposer disposer;
    savegame::Savegame savegame;
    resources::ResourcesService resources{savegame.Resources, disposer, scheduler};
    persistence::SlotsPersistence spins{savegame.Slots, disposer, scheduler};
    tutorial::TutorialModel tutorial{savegame, disposer};
    test_support::AnsweringAds ads;
    engine::rx::Subject<bool> appPause;
    engine::rx::MessageBroker broker;
    // Declared after the services the models are given, so the models are destroyed before them.
    std::optional<CoinAdPackageModel> coinModel;
    std::optional<SpinsAdPackageModel> spinsModel;
};

TEST_F(AdPackageTest, ANewGameStartsTheDayStampedNowWithTheBubbleUpOnceTheOrganizeBoosterIsMastered) {
    tutorial.OrganizeBoosterTutorial().SetValue(TutorialProgressType::InProgress);
    auto& coins = Coins();
    EXPECT_EQ(savegame.Ads.CoinPackageAdsWatched, 0);
    EXPECT_EQ(savegame.Ads.CoinPackageLastRewardedDateTime, LocalStamp(KEvening, KZone));
    EXPECT_EQ(savegame.Ads.CoinPackageLastRewardedDateTime.Offset(), KZone) << "a local time with its offset";
    // The limit and the lock are separate: there is room for an ad while the tutorial still holds
    // back the package and its bubble.
    EXPECT_TRUE(coins.CanWatchAd().Value());
    EXPECT_FALSE(coins.IsUnlocked().Value());
    EXPECT_FALSE(coins.ShowNotificationBubble().Value());
    tutorial.OrganizeBoosterTutorial().SetValue(TutorialProgressType::Finished);
    EXPECT_TRUE(coins.ShowNotificationBubble().Value());
}

TEST_F(AdPackageTest, FiveFinishedAdsADayPayAndCountThenTheLimitLiftsAtLocalMidnight) {
    auto& coins = Coins();
    for (int ad = 1; ad <= 5; ++ad) {
        EXPECT_TRUE(coins.CanWatchAd().Value()) << ad;
        EXPECT_EQ(Watch(coins), VideoResult::Finished);
        EXPECT_EQ(savegame.Ads.CoinPackageAdsWatched, ad);
    }
    // Five ads at 100 coins each. The total includes buffered coins, so both values read 500.
    EXPECT_EQ(resources.Coins().Value(), 500u);
    EXPECT_EQ(resources.BufferedCoins().BufferedAmount(), 500u) << "held back until the popup shows them";
    EXPECT_EQ(ads.placements, std::vector<ads::AdPlacement>(5, ads::AdPlacement::ExtraCoinsForAd));
    EXPECT_FALSE(coins.CanWatchAd().Value()) << "the fifth ad of the day is the last";

    // 22:30 local: midnight is an hour and a half away, whatever the UTC date says.
    PassTime(TimeSpan::FromMinutes(89));
    // It is 23:59 local here; the next minute brings 00:00, and the limit has to lift on it.
    EXPECT_FALSE(coins.CanWatchAd().Value());
    PassTime(TimeSpan::FromMinutes(1));
    EXPECT_TRUE(coins.CanWatchAd().Value());
    EXPECT_EQ(savegame.Ads.CoinPackageAdsWatched, 0);
    EXPECT_TRUE(coins.ShowNotificationBubble().Value());
}

TEST_F(AdPackageTest, InASessionSpanningMidnightTheFirstAdOfTheNewDayCountsForIt) {
    auto& coins = Coins();
    for (int ad = 0; ad < 3; ++ad) Watch(coins);
    broker.Publish(OpenShopCommand{});
    clock.Advance(TimeSpan::FromHours(2));  // no frame ran: the midnight timer has not fired yet
    // The clock reads 00:30. The new day has to be noticed before this ad is counted, or the total
    // would be 4.
    Watch(coins);
    EXPECT_EQ(savegame.Ads.CoinPackageAdsWatched, 1) << "yesterday's three do not count today";
    EXPECT_TRUE(coins.ShowNotificationBubble().Value()) << "the new day raised the bubble again";
}

TEST_F(AdPackageTest, AnAppClosedAtTheLimitResetsAtTheNextStartOrWhenItComesBackAfterMidnight) {
    savegame.Ads.CoinPackageAdsWatched = 5;
    // The stamp decides, not the count alone: five ads stamped yesterday are cleared, while the
    // five spins ads below carry today's stamp and stay at the limit.
    savegame.Ads.CoinPackageLastRewardedDateTime = LocalStamp(KEvening - TimeSpan::FromDays(1), KZone);
    auto& coins = Coins();
    EXPECT_TRUE(coins.CanWatchAd().Value()) << "reset at construction";
    EXPECT_EQ(savegame.Ads.CoinPackageAdsWatched, 0);

    savegame.Ads.SpinsPackageAdsWatched = 5;
    savegame.Ads.SpinsPackageLastRewardedDateTime = LocalStamp(KEvening, KZone);
    auto& spinsAd = Spins();
    EXPECT_FALSE(spinsAd.CanWatchAd().Value());
    appPause.OnNext(true);
    // This leads to 01:30 with no frame run, so the resume signal alone has to cause the reset.
    clock.Advance(TimeSpan::FromHours(3));
    appPause.OnNext(false);
    EXPECT_TRUE(spinsAd.CanWatchAd().Value()) << "reset on resume, before any frame";
}

TEST_F(AdPackageTest, AStampAheadOfTheClockCountsAsTodayAndTheLimitStillEndsAtMidnight) {
    savegame.Ads.CoinPackageAdsWatched = 5;
    savegame.Ads.CoinPackageLastRewardedDateTime = LocalStamp(KEvening + TimeSpan::FromDays(30), KZone);
    auto& coins = Coins();
    EXPECT_FALSE(coins.CanWatchAd().Value());
    // The count of five is kept but the stamp is pulled back to now, so the limit ends at the next
    // midnight, 90 minutes away, and does not wait for a date 30 days ahead.
    EXPECT_EQ(savegame.Ads.CoinPackageLastRewardedDateTime, LocalStamp(KEvening, KZone));
    PassTime(TimeSpan::FromMinutes(90));
    EXPECT_TRUE(coins.CanWatchAd().Value());
}

TEST_F(AdPackageTest, AnAdThatDoesNotFinishPaysNothingAndNoAdShowsWhenNoneIsReady) {
    auto& coins = Coins();
    EXPECT_EQ(Watch(coins, VideoResult::Failed), VideoResult::Failed);
    EXPECT_EQ(Watch(coins, VideoResult::Dismissed), VideoResult::Dismissed);
    EXPECT_EQ(resources.Coins().Value(), 0u);
    EXPECT_EQ(savegame.Ads.CoinPackageAdsWatched, 0);
    ads.ready.SetValue(false);
    bool called = false;
    // With no ad ready the request is dropped without calling back, so a caller cannot wait for an
    // answer. The two placements are those of the earlier ads.
    coins.WatchAd([&called](VideoResult) { called = true; });
    EXPECT_EQ(ads.placements.size(), 2u);
    EXPECT_FALSE(called);
}

TEST_F(AdPackageTest, AnyOpeningOfTheShopClearsTheBubbleForTheRestOfTheDay) {
    auto& coins = Coins();
    ASSERT_TRUE(coins.ShowNotificationBubble().Value());
    // The command names the spins category, yet the coin package's bubble goes down. Neither an ad
    // nor a resume on the same day raises it again.
    broker.Publish(OpenShopCommand{rewards::ItemType::Spin});
    EXPECT_FALSE(coins.ShowNotificationBubble().Value());
    Watch(coins);
    appPause.OnNext(false);
    EXPECT_FALSE(coins.ShowNotificationBubble().Value());
}

TEST_F(AdPackageTest, TheSpinsPackageNeverRaisesABubbleButKeepsItsOwnDailyCount) {
    auto& spinsAd = Spins();
    Coins();
    EXPECT_FALSE(spinsAd.IsUnlocked().Value());
    EXPECT_FALSE(spinsAd.ShowNotificationBubble().Value());
    // Read first so that the check does not depend on the spins a new save starts with; five ads
    // at two spins each add 10.
    const uint32_t before = spins.Spins().Value();
    for (int ad = 0; ad < 5; ++ad) Watch(spinsAd);
    EXPECT_EQ(spins.Spins().Value(), before + 10);
    EXPECT_EQ(ads.placements.back(), ads::AdPlacement::ExtraSpinsForAd);
    EXPECT_FALSE(spinsAd.CanWatchAd().Value());
    EXPECT_TRUE(coinModel->CanWatchAd().Value()) << "each package counts its own ads";
    EXPECT_EQ(savegame.Ads.CoinPackageAdsWatched, 0);
}

}  // namespace
}  // namespace shop
