/*
 * Tests the ads facade against two fake ad units, with a real pause service, frame loop and
 * activity indicator around it. A test asks for an ad and then plays the network's part, firing
 * opened and closed and calling Report in the order it wants to examine. Indicator changes,
 * callbacks, watched announcements and analytics calls append to one shared list, so a single
 * comparison checks their order across sources. Pause state, mutes and frame rate are read
 * straight from their own objects.
 */
#include "game/services/ads/ads_service.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/loop/frame_loop.hpp"
#include "engine/platform/log_capture.hpp"
#include "game/frame/busy/activity_indicator_model.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/pause/pause_service.hpp"
#include "tests/game/services/ads/ads_test_support.hpp"
#include "tests/support/recording_audio_service.hpp"

namespace ads {
namespace {

using engine::platform::LogCapture;
using engine::platform::LogLevel;
using engine::rx::Unit;
using testing::Advance;
using ::testing::ElementsAre;
using testing::Name;
using testing::RecordingAnalytics;
using test_support::RecordingAudioService;
using testing::Texts;

// One ad unit as the facade sees it, driven by the test.
class FakeAdUnit final : public IRewardedAdsService, public IInterstitialAdsService {
public:
    engine::rx::Observable<Unit> VideoOpened() const override { return opened.AsObservable(); }
    engine::rx::Observable<Unit> VideoClosed() const override { return closed.AsObservable(); }
    bool IsReady() const override { return isReady.Value(); }
    const engine::rx::IReadOnlyReactiveProperty<bool>& IsReadyRx() const override { return isReady; }
    // The handler is only stored, so a request stays unanswered until the test calls Report. A
    // later request overwrites it without answering.
    void ShowRewardVideo(VideoResultHandler handler) override { pending = std::move(handler); }
    void OnRewardVideoTimeOut() override {}
    void ShowInterstitialVideo(VideoResultHandler handler) override { pending = std::move(handler); }
    void OnInterstitialVideoTimeOut() override {}

    void Report(VideoResult result) {
        // The exchange empties pending before the handler runs. A handler is therefore called at
        // most once, and one that asks for another ad from inside the call does not have its new
        // handler wiped. With nothing pending, Report does nothing.
        if (auto handler = std::exchange(pending, nullptr)) handler(result);
    }

    engine::rx::Subject<Unit> opened;
    engine::rx::Subject<Unit> closed;
    engine::rx::ReactiveProperty<bool> isReady{false};
    VideoResultHandler pending;
};

class AdsServiceTest : public ::testing::Test {
protected:
    AdsServiceTest() {
        pause.Initialize();
        service.Initialize();
        // Subscribing delivers the current value at once. Skip(1) drops it, so the list starts
        // with the first real change.
        disposer.Add(indicator.ShowCommand().AsObservable().Skip(1).Subscribe(
            [this](bool shown) { events.push_back(shown ? "indicator shown" : "indicator hidden"); }));
        disposer.Add(service.AdWatched().Subscribe([this](AdPlacement placement) {
            events.push_back("watched " + std::to_string(static_cast<int>(placement)));
        }));
    }
    // The subscriptions write to events, which is declared after the disposer and so destroyed
    // before it. Disposing in the destructor body ends them while the other members still exist.
    ~AdsServiceTest() override { disposer.Dispose(); }

    AdCallback Record() {
        return [this](VideoResult result) { events.push_back("callback " + Name(result)); };
    }

    // Fixed steps make elapsed time depend on the number of frames run and not on the speed of the
    // machine.
    engine::loop::FrameLoop loop{{.fixedStep = true, .paced = false}};
    lifetime::Disposer disposer;
    std::vector<std::string> events;
    FakeAdUnit rewarded;
    FakeAdUnit interstitial;
    // Seconds between interstitials. The interval test steps to just either side of this value.
    AdsConfig config{30};
    RecordingAudioService audio;
    pausing::PauseService pause{disposer, loop.Time()};
    // Takes a reference to events, which therefore has to be declared above it.
    RecordingAnalytics analytics{events};
    busy::ActivityIndicatorModel indicator;
    // Declared last because it is built from the members above, and members are constructed in
    // declaration order.
    AdsService service{interstitial, rewarded, config, audio, pause, analytics, indicator, loop, disposer};
};

TEST_F(AdsServiceTest, AFinishedRewardedAdCallsBackThenAnnouncesAndLogsItsPlacement) {
    LogCapture capture;
    service.ShowRewardedAd(Record(), AdPlacement::WinLevelDoubleReward);
    EXPECT_THAT(Texts(capture, LogLevel::Info), ElementsAre("AdsService: Showing Rewarded Ad"));
    rewarded.opened.OnNext(Unit{});
    rewarded.Report(VideoResult::Finished);
    rewarded.closed.OnNext(Unit{});
    // The callback comes before the announcement and the analytics entry. Both of those print the
    // placement as its number, so WinLevelDoubleReward shows up as 1 twice.
    EXPECT_THAT(events,
                ElementsAre("indicator shown", "indicator hidden", "callback Finished", "watched 1", "analytics 1"));
}

TEST_F(AdsServiceTest, FailedAndDismissedAdsCallBackWithoutAnnouncement) {
    for (VideoResult result : {VideoResult::Failed, VideoResult::Dismissed}) {
        events.clear();
        service.ShowRewardedAd(Record(), AdPlacement::QuestDoubleReward);
        // Neither opened nor closed is fired here, so hiding the indicator has to come from the
        // result itself, ahead of the callback.
        rewarded.Report(result);
        EXPECT_THAT(events, ElementsAre("indicator shown", "indicator hidden", "callback " + Name(result)));
    }
}

TEST_F(AdsServiceTest, AnAdOnScreenPausesMutesAndSlowsTheGameUntilItCloses) {
    // Starting from a running game gives the last check on Paused something to return to.
    pause.Unpause();
    service.ShowRewardedAd(Record(), AdPlacement::ExtraCoinsForAd);
    rewarded.opened.OnNext(Unit{});
    EXPECT_TRUE(pause.Paused().Value());
    EXPECT_EQ(loop.Time().TimeScale(), 0);
    EXPECT_THAT(audio.mutes, ElementsAre(true));
    EXPECT_EQ(loop.TargetFrameRate(), AdsService::KAdFrameRate);

    rewarded.closed.OnNext(Unit{});
    EXPECT_FALSE(pause.Paused().Value());
    EXPECT_THAT(audio.mutes, ElementsAre(true, false));
    EXPECT_EQ(loop.TargetFrameRate(), 60);
}

TEST_F(AdsServiceTest, AnAdOpenedWhileThePopupPausedTheGameLeavesItPaused) {
    pause.Pause();  // a popup is open
    service.ShowRewardedAd(Record(), AdPlacement::WinLevelDoubleReward);
    rewarded.opened.OnNext(Unit{});
    rewarded.closed.OnNext(Unit{});
    // The result arrives after the close here, the reverse of the finished case, and it must not
    // unpause the game either.
    rewarded.Report(VideoResult::Dismissed);
    EXPECT_TRUE(pause.Paused().Value());
    EXPECT_THAT(audio.mutes, ElementsAre(true, false));
    EXPECT_EQ(loop.TargetFrameRate(), 60);
}

TEST_F(AdsServiceTest, ADisplayFailureThatNeverOpenedChangesNothingButTheIndicator) {
    // Both starting states are tried because a close that always unpaused would go unnoticed in a
    // running game, and one that always paused would go unnoticed in a paused one.
    for (bool running : {true, false}) {
        running ? pause.Unpause() : pause.Pause();
        events.clear();
        service.ShowRewardedAd(Record(), AdPlacement::DoubleOfflineSpins);
        rewarded.closed.OnNext(Unit{});  // the rewarded unit closes before reporting the failure
        rewarded.Report(VideoResult::Failed);
        EXPECT_EQ(pause.Paused().Value(), !running);
        EXPECT_TRUE(audio.mutes.empty());
        EXPECT_EQ(loop.TargetFrameRate(), 60);
        EXPECT_THAT(events, ElementsAre("indicator shown", "indicator hidden", "callback Failed"));
    }
}

TEST_F(AdsServiceTest, EachRequestLetsGoOfTheIndicatorOnceSoOtherHoldersKeepIt) {
    indicator.Show(busy::ActivityIndicatorType::Installing);  // a purchase is waiting too
    service.ShowRewardedAd(Record(), AdPlacement::WinLevelDoubleReward);
    // One holder is the purchase and the other is this ad request.
    EXPECT_EQ(indicator.Holders(), 2);
    // Opening, result and close all pass through the service, yet together they may release just
    // one holder. The count goes from 2 to 1, and a second release would take it to 0 and hide the
    // purchase's indicator.
    rewarded.opened.OnNext(Unit{});
    rewarded.Report(VideoResult::Finished);
    rewarded.closed.OnNext(Unit{});
    EXPECT_EQ(indicator.Holders(), 1);
    EXPECT_TRUE(indicator.ShowCommand().Value());

    interstitial.isReady.SetValue(true);
    service.ShowInterstitial(Record(), AdPlacement::Editor);
    interstitial.opened.OnNext(Unit{});
    // The interstitial closes before its result, the other order in which a double release could
    // occur.
    interstitial.closed.OnNext(Unit{});
    interstitial.Report(VideoResult::Finished);
    EXPECT_EQ(indicator.Holders(), 1);
}

TEST_F(AdsServiceTest, RewardedReadinessFollowsTheRewardedUnit) {
    std::vector<bool> seen;
    disposer.Add(service.IsRewardedAdReady().Subscribe([&](bool ready) { seen.push_back(ready); }));
    rewarded.isReady.SetValue(true);
    // Forces a second notification with an unchanged value. The expected list has a single true,
    // so repeats are filtered out. Its leading false is the value delivered on subscribing.
    rewarded.isReady.SetValueAndForceNotify(true);
    rewarded.isReady.SetValue(false);
    EXPECT_THAT(seen, ElementsAre(false, true, false));
}

TEST_F(AdsServiceTest, InterstitialsAreDueOnlyOnceAnIntervalAfterOneHasElapsed) {
    interstitial.isReady.SetValue(true);
    EXPECT_TRUE(service.IsInterstitialReady());
    EXPECT_FALSE(service.ShouldShowInterstitial());
    // More than three intervals pass without making an interstitial due, because the count starts
    // from an ad that was shown and not from the start of the game.
    Advance(loop, 100);
    EXPECT_FALSE(service.ShouldShowInterstitial());

    LogCapture capture;
    service.ShowInterstitial(Record(), AdPlacement::Editor);
    interstitial.opened.OnNext(Unit{});
    interstitial.closed.OnNext(Unit{});
    interstitial.Report(VideoResult::Finished);
    pause.Pause();  // the interval runs on unscaled time
    // 29.9 s is just short of the 30 s interval, and the further 0.2 s brings the total to 30.1 s.
    Advance(loop, 29.9);
    EXPECT_FALSE(service.ShouldShowInterstitial());
    Advance(loop, 0.2);
    EXPECT_TRUE(service.ShouldShowInterstitial());
    EXPECT_THAT(Texts(capture, LogLevel::Info),
                ElementsAre("AdsService: Showing Interstitial", "AdsService: Interstitial Interval Elapsed"));

    service.ShowInterstitial(Record(), AdPlacement::Editor);
    interstitial.Report(VideoResult::Failed);
    // The failed show has used up the due state, so the next frame does not ask for another ad
    // straight away.
    EXPECT_FALSE(service.ShouldShowInterstitial());
    // Readiness is a condition of its own: with no ad loaded, waiting longer than an interval
    // still leaves nothing due.
    interstitial.isReady.SetValue(false);
    Advance(loop, 31);
    EXPECT_FALSE(service.ShouldShowInterstitial());
}

}  // namespace
}  // namespace ads
