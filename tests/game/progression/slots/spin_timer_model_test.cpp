/*
 * Checks how time turns into spins, both while the player is away and while the game runs.
 * TimerHarness writes a saved record first, then Enter builds the persistence and the timer over
 * it, and a fake clock moves time by hand. Time away ends up as pending offline spins in the
 * savegame, which are paid only when handed over, while the running countdown adds to the spins
 * directly. The two paths also differ in what BufferedSpins shows afterwards.
 */
#include "game/progression/slots/spin_timer_model.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "engine/time/fake_clock.hpp"
#include "game/gameplay/core/item_received_event.hpp"
#include "tests/game/progression/slots/slots_fixture.hpp"
#include "tests/support/answering_ads.hpp"

namespace slots::testing {
namespace {

using ads::VideoResult;
using engine::time::DateTime;
using engine::time::DateTimeKind;
using engine::time::TimeSpan;
using rewards::ItemReceivedEvent;

const DateTime KNow(2026, 3, 14, 12, 0, 0, DateTimeKind::Utc);

// The scene's spin timer over a Slots record saved `sinceStart` before now.
struct TimerHarness : SlotsFixture {
    // Fills the record before Enter, since the offline spins have been counted by the time Enter
    // returns. Values changed on the savegame between the two calls still take effect, and some
    // tests rely on that.
    TimerHarness(uint32_t spins, TimeSpan sinceStart, int64_t offlineSpins = 0) {
        savegame.Slots.Spins = spins;
        savegame.Slots.OfflineSpins = offlineSpins;
        savegame.Slots.SpinTimerStartTime = KNow - sinceStart;
        disposer.Add(broker.Receive<ItemReceivedEvent>().Subscribe(
            [this](const ItemReceivedEvent& event) { received.push_back(event); }));
    }

    SpinTimerModel& Enter() {
        // Start has to come first: it creates the persistence object that the timer is given on
        // the next line.
        Start();
        timer.emplace(*persistence, broker, ads, clock, scheduler, appPause.AsObservable(), disposer);
        return *timer;
    }
    void Frame() {
        // A frame lasts a sixtieth of a second whatever the clock did, so the hour in these tests
        // comes from the clock and not from adding up frame times.
        time.BeginFrame(1.0 / 60);
        scheduler.RunUpdate();
    }
    // The app in the background for `span`, then back.
    void Away(TimeSpan span) {
        appPause.OnNext(true);
        clock.Advance(span);
        // This frame runs after the clock has moved but before the return is announced, which
        // gives a countdown that wrongly kept running the chance to show itself.
        Frame();
        appPause.OnNext(false);
    }
    // The game running in the foreground for `span`, one frame a minute.
    void Play(TimeSpan span) {
        // The division drops any part of a minute, so a span under one minute plays no frame at
        // all.
        for (int64_t minute = 0; minute < span.Ticks() / TimeSpan::KTicksPerMinute; ++minute) {
            clock.Advance(TimeSpan::FromMinutes(1));
            Frame();
        }
    }
    int64_t Offline() const { return savegame.Slots.OfflineSpins; }
    uint32_t Spins() const { return persistence->Spins().Value(); }

    engine::time::FakeClock clock{KNow};
    engine::rx::MessageBroker broker;
    test_support::AnsweringAds ads;
    engine::rx::Subject<bool> appPause;
    std::optional<SpinTimerModel> timer;
    std::vector<ItemReceivedEvent> received;
};

// The room left is 10 minus the spins held, and pending spins plus whole hours are cut to it. With
// 7 spins and 5 h 20 min, five hours are cut to 3, and the 20 minutes left over leave 40 on the
// countdown.
TEST(SpinTimerTest, WholeHoursAwayBecomeOfflineSpinsUpToTheRefillCount) {
    constexpr int64_t KHuge = std::numeric_limits<int64_t>::max();
    // The odd rows guard the arithmetic. With the largest uint32_t as spins, an unsigned 10 -
    // spins would wrap round to 11 instead of leaving no room. A pending count of KHuge must not
    // overflow when an hour is added, and gives 7. A pending count of -40 counts as 0, so one hour
    // gives 1. With 12 spins there is no room, and the 5 already pending go too.
    const struct {
        uint32_t spins;
        TimeSpan sinceStart;
        int64_t pending;
        int64_t offline;
        TimeSpan remaining;
    } cases[] = {
        {7, TimeSpan::FromMinutes(5 * 60 + 20), 0, 3, TimeSpan::FromMinutes(40)},
        {0, TimeSpan::FromHours(30), 0, 10, TimeSpan::FromHours(1)},
        {9, TimeSpan::FromMinutes(59), 0, 0, TimeSpan::FromMinutes(1)},
        {5, TimeSpan::FromHours(2), 2, 4, TimeSpan::FromHours(1)},
        {10, TimeSpan::FromHours(3), 0, 0, TimeSpan::FromHours(1)},
        {12, TimeSpan::FromHours(3), 5, 0, TimeSpan::FromHours(1)},
        {std::numeric_limits<uint32_t>::max(), TimeSpan::FromHours(3), 0, 0, TimeSpan::FromHours(1)},
        {3, TimeSpan::FromHours(1), KHuge, 7, TimeSpan::FromHours(1)},
        {3, TimeSpan::FromHours(1), -40, 1, TimeSpan::FromHours(1)},
        // The clock set back: a start ahead of now counts as now.
        {4, -TimeSpan::FromHours(5), 2, 2, TimeSpan::FromHours(1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.spins) + " spins, " +
                     std::to_string(c.sinceStart.Ticks() / TimeSpan::KTicksPerMinute) + " min since the start");
        TimerHarness harness(c.spins, c.sinceStart, c.pending);
        auto& timer = harness.Enter();
        EXPECT_EQ(harness.Offline(), c.offline);
        EXPECT_EQ(timer.RemainingTime(), c.remaining);
        EXPECT_EQ(harness.savegame.Slots.SpinTimerStartTime.Kind(), DateTimeKind::Utc);
        EXPECT_TRUE(harness.received.empty()) << "nothing is handed over by counting";
    }
}

TEST(SpinTimerTest, ANewGameStartsItsHourNow) {
    TimerHarness harness(10, {});
    // The smallest possible date lies some two thousand years before the clock, so the countdown
    // must still come out within one hour.
    harness.savegame.Slots.SpinTimerStartTime = DateTime::MinValue(DateTimeKind::Utc);
    auto& timer = harness.Enter();
    EXPECT_EQ(harness.Offline(), 0);
    EXPECT_GT(timer.RemainingTime(), TimeSpan::Zero());
    EXPECT_LE(timer.RemainingTime(), TimeSpan::FromHours(1));
    EXPECT_FALSE(timer.TimerEnabled().Value());
}

TEST(SpinTimerTest, AStartWithoutAZoneIsUtcAndOneWithAnOffsetIsMovedToUtc) {
    // From 10:30 to the clock's 12:00 is an hour and a half: one spin is counted and the start
    // moves on by that whole hour to 11:30, which keeps the half hour already waited.
    TimerHarness plain(7, {});
    plain.savegame.Slots.SpinTimerStartTime = DateTime(2026, 3, 14, 10, 30, 0, DateTimeKind::Unspecified);
    plain.Enter();
    EXPECT_EQ(plain.Offline(), 1);
    EXPECT_EQ(plain.savegame.Slots.SpinTimerStartTime, DateTime(2026, 3, 14, 11, 30, 0, DateTimeKind::Utc));
    EXPECT_EQ(plain.savegame.Slots.SpinTimerStartTime.Kind(), DateTimeKind::Utc);

    TimerHarness local(7, {});
    // With local time two hours ahead of UTC, 12:30 local is the same moment as in the first half,
    // so the results must match it.
    local.clock.SetLocalOffset(TimeSpan::FromHours(2));
    local.savegame.Slots.SpinTimerStartTime = DateTime(2026, 3, 14, 12, 30, 0, DateTimeKind::Local);  // 10:30 UTC
    local.Enter();
    EXPECT_EQ(local.Offline(), 1);
    EXPECT_EQ(local.savegame.Slots.SpinTimerStartTime, DateTime(2026, 3, 14, 11, 30, 0, DateTimeKind::Utc));
}

TEST(SpinTimerTest, HoursInTheBackgroundAreCountedOnReturnAndTheCountdownWaits) {
    TimerHarness harness(6, TimeSpan::FromMinutes(10));
    harness.Enter();
    // The 10 minutes before leaving count too: 10 + 175 = 185 minutes, which is three whole hours
    // and 5 minutes, leaving 55 on the countdown.
    harness.Away(TimeSpan::FromMinutes(2 * 60 + 55));
    EXPECT_EQ(harness.Spins(), 6u) << "the countdown does not run in the background";
    EXPECT_EQ(harness.Offline(), 3);
    EXPECT_EQ(harness.timer->RemainingTime(), TimeSpan::FromMinutes(55));
}

TEST(SpinTimerTest, WhilePlayingTheCountdownAddsASpinEachHourUpToTen) {
    TimerHarness harness(9, {});
    auto& timer = harness.Enter();
    EXPECT_TRUE(timer.TimerEnabled().Value());
    harness.Play(TimeSpan::FromMinutes(59));
    EXPECT_EQ(harness.Spins(), 9u);
    harness.Play(TimeSpan::FromMinutes(1));
    EXPECT_EQ(harness.Spins(), 10u);
    harness.Frame();
    EXPECT_EQ(harness.persistence->BufferedSpins().Value(), 10u) << "shown at once, without the buffer";
    EXPECT_FALSE(timer.TimerEnabled().Value());
    // Two hours at the full count must neither add spins nor be saved up, which the fresh hour
    // after the subtraction below confirms.
    harness.Play(TimeSpan::FromHours(2));
    EXPECT_EQ(harness.Spins(), 10u);

    harness.persistence->SubtractSpins(1);
    EXPECT_EQ(timer.RemainingTime(), TimeSpan::FromHours(1)) << "a spin below ten starts a fresh hour";
    harness.Play(TimeSpan::FromHours(1));
    EXPECT_EQ(harness.Spins(), 10u);
    EXPECT_TRUE(harness.received.empty());
}

// The limit of ten applies to counting and not to paying: 7 spins with 3 pending become 13 when
// the ad doubles them. An ad that fails or is dismissed leaves the 3 pending.
TEST(SpinTimerTest, HandingOverPaysThePendingSpinsOnceOrDoubledForAFinishedAd) {
    const struct {
        bool throughAd;
        VideoResult result;
        uint32_t paid;
    } cases[] = {
        {false, VideoResult::Finished, 3},
        {true, VideoResult::Finished, 6},
        {true, VideoResult::Failed, 0},
        {true, VideoResult::Dismissed, 0},
    };
    for (const auto& c : cases) {
        TimerHarness harness(7, TimeSpan::FromHours(3));
        auto& timer = harness.Enter();
        std::vector<VideoResult> answers;
        if (c.throughAd) {
            timer.WatchAd([&answers](VideoResult result) { answers.push_back(result); });
            EXPECT_EQ(harness.ads.placements, std::vector{ads::AdPlacement::DoubleOfflineSpins});
            harness.ads.Answer(c.result);
            EXPECT_EQ(answers, std::vector{c.result});
        } else {
            timer.GiveOfflineSpinsNormal();
        }
        EXPECT_EQ(harness.Spins(), 7 + c.paid);
        // A frame is run before looking, so that a buffer which merely lagged by one update would
        // be caught. Spins from the countdown do show up in this value; handed-over ones don't.
        harness.Frame();
        EXPECT_EQ(harness.persistence->BufferedSpins().Value(), 7u) << "held back until the popup shows them";
        EXPECT_EQ(harness.Offline(), c.paid == 0 ? 3 : 0);
        if (c.paid == 0) {
            EXPECT_TRUE(harness.received.empty());
            continue;
        }
        ASSERT_EQ(harness.received.size(), 1u);
        EXPECT_EQ(harness.received[0].Type, rewards::ItemType::Spin);
        // The source is Ads for the plain hand-over as well, not just for the doubled one.
        EXPECT_EQ(harness.received[0].Source, rewards::ItemSource::Ads);
        EXPECT_EQ(harness.received[0].Amount, c.paid);
    }
}

// The refused request must leave the pending spins alone, so the first plain hand-over still pays
// them and the second finds none.
TEST(SpinTimerTest, WithoutAReadyAdWatchingDoesNothing) {
    TimerHarness harness(7, TimeSpan::FromHours(3));
    auto& timer = harness.Enter();
    harness.ads.ready.SetValue(false);
    bool called = false;
    timer.WatchAd([&called](VideoResult) { called = true; });
    EXPECT_TRUE(harness.ads.placements.empty());
    EXPECT_FALSE(called);
    timer.GiveOfflineSpinsNormal();
    timer.GiveOfflineSpinsNormal();
    EXPECT_EQ(harness.received.size(), 1u) << "nothing is left to hand over twice";
}

}  // namespace
}  // namespace slots::testing
