/*
 * Checks how the daily ad package counts finished ads, pays spins and opens again on a new local
 * day. Each test fills a saved record, builds the model over it, then drives it from outside with
 * ad answers, clock moves, frames and pause signals. Results are read back from the same savegame
 * record, the spin counters and the model's reactive flags. A clock move is followed by a frame or
 * an app resume, which gives the model its cue to look at the date again.
 */
#include "game/collection/shop/spins_ad_package_model.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "engine/loop/game_time.hpp"
#include "engine/time/fake_clock.hpp"
#include "game/frame/persistence/slots_persistence.hpp"
#include "tests/support/answering_ads.hpp"

namespace shop {
namespace {

using ads::VideoResult;
using engine::time::DateTime;
using engine::time::DateTimeKind;
using engine::time::DateTimeOffset;
using engine::time::TimeSpan;

// 22:00 local, two hours east of UTC.
const DateTime KNow(2026, 3, 14, 20, 0, 0, DateTimeKind::Utc);
const TimeSpan KOffset = TimeSpan::FromHours(2);

// The package over an Ads record, on a fake clock.
struct PackageHarness {
    PackageHarness(int watchedToday, DateTimeOffset stamp) {
        // The record is filled before the model is built, because the model checks the stamp on
        // construction: the first test reads a reset count with no frame run in between.
        savegame.Ads.SpinsPackageAdsWatched = watchedToday;
        savegame.Ads.SpinsPackageLastRewardedDateTime = stamp;
        package.emplace(savegame.Ads, slots, ads, clock, scheduler, appPause.AsObservable(), disposer);
    }
    void Frame() {
        time.BeginFrame(1.0 / 60);
        scheduler.RunUpdate();
    }
    // Watches one ad to `result`; returns what the callback heard.
    std::optional<VideoResult> Watch(VideoResult result) {
        // Stays empty if the callback is not called. The lambda holds this local by reference, so
        // the answer has to come before Watch returns.
        std::optional<VideoResult> heard;
        package->WatchAd([&heard](VideoResult answer) { heard = answer; });
        ads.Answer(result);
        return heard;
    }
    int Watched() const { return savegame.Ads.SpinsPackageAdsWatched; }

    savegame::Savegame savegame;
    lifetime::Disposer disposer;
    engine::loop::GameTime time;
    engine::loop::FrameScheduler scheduler{time};
    engine::time::FakeClock clock{KNow, KOffset};
    persistence::SlotsPersistence slots{savegame.Slots, disposer, scheduler};
    test_support::AnsweringAds ads;
    engine::rx::Subject<bool> appPause;
    std::optional<SpinsAdPackageModel> package;
};

DateTimeOffset LocalStamp(int day, int hour) { return DateTimeOffset(DateTime(2026, 3, day, hour, 0, 0), KOffset); }

TEST(SpinsAdPackageTest, ADayStartsAfreshOnAnEarlierLocalDate) {
    // Days are compared in local time: 00:00 on the 14th at +02:00 is 22:00 UTC on the 13th, yet
    // that stamp counts as today and its five ads stand. A stamp on the 20th lies ahead of now and
    // keeps its count too, so setting the clock back wins no new ads.
    const struct {
        const char* name;
        int watched;
        DateTimeOffset stamp;
        int count;
        bool canWatch;
    } cases[] = {
        {"a new game", 0, DateTimeOffset::MinValue(), 0, true},
        {"yesterday at the limit", 5, LocalStamp(13, 23), 0, true},
        {"today at the limit", 5, LocalStamp(14, 0), 5, false},
        {"today below it", 4, LocalStamp(14, 9), 4, true},
        {"a later day (the clock set back): today's", 5, LocalStamp(20, 9), 5, false},
    };
    for (const auto& c : cases) {
        PackageHarness harness(c.watched, c.stamp);
        EXPECT_EQ(harness.Watched(), c.count) << c.name;
        EXPECT_EQ(harness.package->CanWatchAd().Value(), c.canWatch) << c.name;
    }
    PackageHarness reset(0, DateTimeOffset::MinValue());
    EXPECT_EQ(reset.savegame.Ads.SpinsPackageLastRewardedDateTime.UtcDateTime(), KNow) << "the reset stamps now";
    EXPECT_EQ(reset.savegame.Ads.SpinsPackageLastRewardedDateTime.Offset(), KOffset);
}

TEST(SpinsAdPackageTest, FinishedAdsPayTwoSpinsUntilTheFifthLocksThePackageTillMidnight) {
    // Three watched ads leave room for two. The failed and dismissed ones use up neither; the
    // finished ones bring the count to 4, then 5.
    PackageHarness harness(3, LocalStamp(14, 9));
    EXPECT_EQ(harness.Watch(VideoResult::Failed), VideoResult::Failed);
    EXPECT_EQ(harness.Watch(VideoResult::Dismissed), VideoResult::Dismissed);
    EXPECT_EQ(harness.Watched(), 3) << "only finished ads count";
    EXPECT_EQ(harness.slots.Spins().Value(), 10u);

    EXPECT_EQ(harness.Watch(VideoResult::Finished), VideoResult::Finished);
    EXPECT_EQ(harness.slots.Spins().Value(), 12u);
    harness.Frame();
    EXPECT_EQ(harness.slots.BufferedSpins().Value(), 10u) << "held back until shown";
    EXPECT_TRUE(harness.package->CanWatchAd().Value());
    harness.Watch(VideoResult::Finished);
    EXPECT_EQ(harness.Watched(), 5);
    EXPECT_FALSE(harness.package->CanWatchAd().Value());
    EXPECT_EQ(harness.ads.placements.back(), ads::AdPlacement::ExtraSpinsForAd);

    // 22:00 local plus 119 minutes is 23:59, still the 14th; one more minute makes it 00:00 on the
    // 15th.
    harness.clock.Advance(TimeSpan::FromMinutes(119));
    harness.Frame();
    EXPECT_FALSE(harness.package->CanWatchAd().Value());
    harness.clock.Advance(TimeSpan::FromMinutes(1));
    harness.Frame();
    EXPECT_TRUE(harness.package->CanWatchAd().Value()) << "local midnight";
    EXPECT_EQ(harness.Watched(), 0);
}

TEST(SpinsAdPackageTest, AnAppResumedOnANewDayStartsItAfresh) {
    PackageHarness harness(5, LocalStamp(14, 9));
    harness.appPause.OnNext(true);
    // 22:00 on the 14th plus 30 hours is 04:00 on the 16th. No frame runs here, so the resume
    // signal alone has to start the new day.
    harness.clock.Advance(TimeSpan::FromHours(30));
    harness.appPause.OnNext(false);
    EXPECT_TRUE(harness.package->CanWatchAd().Value());
    EXPECT_EQ(harness.Watched(), 0);
}

TEST(SpinsAdPackageTest, WithoutAReadyAdNothingHappensAndTheShopNeverShowsIt) {
    PackageHarness harness(0, LocalStamp(14, 9));
    harness.ads.ready.SetValue(false);
    bool called = false;
    harness.package->WatchAd([&called](VideoResult) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_TRUE(harness.ads.placements.empty());
    EXPECT_FALSE(harness.package->IsUnlocked().Value());
    EXPECT_FALSE(harness.package->ShowNotificationBubble().Value());
    EXPECT_EQ(harness.package->SpinsAmount(), 2u);
}

}  // namespace
}  // namespace shop
