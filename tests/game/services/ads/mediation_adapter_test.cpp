/*
 * Tests the services that turn mediation network events into ad readiness, results and log lines,
 * using a scripted network. Build creates and initializes them, Start on the scripted network
 * reports that it is running, which triggers the first loads, and Fill makes an ad available. A
 * test then requests a show and fires displayed, reward, hidden or failure events by hand. The
 * recorded loads and shows tell what was asked of the network, and the events list tells what
 * callers heard and in which order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/frame_loop.hpp"
#include "engine/platform/app_lifecycle.hpp"
#include "engine/platform/log_capture.hpp"
#include "engine/platform/network_state.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/pause/network_connection_service.hpp"
#include "game/services/ads/mediation_config.hpp"
#include "game/services/ads/mediation_interstitial_ads_service.hpp"
#include "game/services/ads/mediation_rewarded_ads_service.hpp"
#include "game/services/ads/mediation_sdk_service.hpp"
#include "tests/game/services/ads/ads_test_support.hpp"
#include "tests/game/services/ads/scripted_mediation_sdk.hpp"
#include "tests/support/settable_gdpr_model.hpp"

namespace ads {
namespace {

using engine::platform::LogCapture;
using engine::platform::LogLevel;
using engine::platform::NetworkReachability;
using engine::platform::RuntimePlatform;
using testing::Advance;
using ::testing::ElementsAre;
using testing::Name;
using testing::Texts;

const std::string KRewardedUnit = "rewarded-android";
const std::string KInterstitialUnit = "interstitial-android";

// Turns on both kinds, although interstitials are off by default. The ids differ for each kind and
// platform, so using the wrong one shows up in a comparison. The retry interval is five seconds.
MediationSettings Settings() {
    MediationSettings settings;
    settings.sdkKey = "test-key";
    settings.enableRewardedAds = true;
    settings.rewardedAdUnitIdAndroid = KRewardedUnit;
    settings.rewardedAdUnitIdIos = "rewarded-ios";
    settings.enableInterstitials = true;
    settings.interstitialAdUnitIdAndroid = KInterstitialUnit;
    settings.interstitialAdUnitIdIos = "interstitial-ios";
    settings.retryInterval = 5;
    return settings;
}

// The adapter of the game context on a scripted network, driven by fixed-step frames.
class MediationAdapterTest : public ::testing::Test {
protected:
    // The services are declared after the disposer and would be destroyed before it. Disposing
    // here ends their subscriptions while they are still alive.
    ~MediationAdapterTest() override { disposer.Dispose(); }

    // Called by the tests and not by the constructor, so that a test can first change the consent,
    // the network state or the settings.
    void Build(MediationSettings settings = Settings()) {
        config = std::make_unique<MediationConfig>(std::move(settings), RuntimePlatform::Android);
        sdkService = std::make_unique<MediationSdkService>(sdk, *config, gdpr, "player-1", disposer);
        interstitial = std::make_unique<MediationInterstitialAdsService>(sdk, *config, *sdkService, network,
                                                                         loop.Scheduler(), lifecycle, disposer);
        rewarded = std::make_unique<MediationRewardedAdsService>(sdk, *config, *sdkService, network, loop.Scheduler(),
                                                                 lifecycle, disposer);
        sdkService->Initialize();
        // The interstitial service is initialized before the rewarded one, and the expected log
        // lines at start-up follow that order.
        interstitial->Initialize();
        rewarded->Initialize();
    }
    // Built, started and with both ads loaded.
    void BuildReady() {
        Build();
        sdk.Start();
        sdk.Fill(AdKind::Rewarded, KRewardedUnit);
        sdk.Fill(AdKind::Interstitial, KInterstitialUnit);
    }
    void SetNetwork(NetworkReachability reachability) {
        device.SetReachability(reachability);
        // No frame ticks the connection service in this fixture, so the helper does it to make the
        // new state known at once.
        network.Tick();
    }
    VideoResultHandler Record() {
        return [this](VideoResult result) { events.push_back(Name(result)); };
    }
    // Needs Build first, since the services are null until then. Signals go into the same list as
    // results, which lets a test check whether the close comes before or after the answer.
    void RecordSignals() {
        disposer.Add(
            rewarded->VideoOpened().Subscribe([this](engine::rx::Unit) { events.push_back("rewarded opened"); }));
        disposer.Add(
            rewarded->VideoClosed().Subscribe([this](engine::rx::Unit) { events.push_back("rewarded closed"); }));
        disposer.Add(interstitial->VideoOpened().Subscribe(
            [this](engine::rx::Unit) { events.push_back("interstitial opened"); }));
        disposer.Add(interstitial->VideoClosed().Subscribe(
            [this](engine::rx::Unit) { events.push_back("interstitial closed"); }));
    }

    engine::loop::FrameLoop loop{{.fixedStep = true, .paced = false}};
    engine::platform::NetworkState device;
    pausing::NetworkConnectionService network{device};
    engine::platform::AppLifecycle lifecycle;
    lifetime::Disposer disposer;
    testing::ScriptedMediationSdk sdk;
    test_support::SettableGdprModel gdpr;
    std::unique_ptr<MediationConfig> config;
    std::unique_ptr<MediationSdkService> sdkService;
    std::unique_ptr<MediationInterstitialAdsService> interstitial;
    std::unique_ptr<MediationRewardedAdsService> rewarded;
    std::vector<std::string> events;
};

TEST_F(MediationAdapterTest, StartsTheNetworkWithKeyAndUserThenPassesConsentOnceStarted) {
    gdpr.provided = false;
    Build();
    EXPECT_EQ(sdk.sdkKey, "test-key");
    EXPECT_EQ(sdk.initializeCalls, 1);
    EXPECT_EQ(sdk.userId, "player-1");
    // The consent is an optional, so "not told yet" is distinct from "refused".
    EXPECT_FALSE(sdk.userConsent.has_value());
    EXPECT_FALSE(sdkService->Initialized().Value());
    EXPECT_TRUE(sdk.loads.empty());

    sdk.Start();
    // An empty optional does not equal false, so this passes only if the refusal was actually
    // handed over.
    EXPECT_EQ(sdk.userConsent, false);
    EXPECT_TRUE(sdkService->Initialized().Value());
    EXPECT_EQ(sdk.LoadsOf(AdKind::Rewarded), 1);
    EXPECT_EQ(sdk.LoadsOf(AdKind::Interstitial), 1);
}

TEST_F(MediationAdapterTest, ANetworkAlreadyStartedIsOnlyToldTheConsent) {
    // Has to be set before Build, because the service checks for a running network when it is
    // initialized.
    sdk.initialized = true;
    Build();
    EXPECT_EQ(sdk.initializeCalls, 0);
    EXPECT_EQ(sdk.userConsent, true);
    EXPECT_TRUE(sdkService->Initialized().Value());
    // One load for each kind, although no start event was fired in this test.
    EXPECT_EQ(sdk.loads.size(), 2u);
}

TEST_F(MediationAdapterTest, LoadAndLoadedLinesPerKind) {
    Build();
    // Created after Build, so it holds only the lines written from Start onwards.
    LogCapture capture;
    sdk.Start();
    sdk.Fill(AdKind::Rewarded, KRewardedUnit);
    sdk.Fill(AdKind::Interstitial, KInterstitialUnit);
    // The two "Start loading" lines follow the order of initialization, and the two "loaded" lines
    // follow the order of the Fill calls.
    EXPECT_THAT(Texts(capture, LogLevel::Info),
                ElementsAre("[Mediation] Start loading an Interstitial Ad", "[Mediation] Start loading a Rewarded Ad",
                            "[Mediation] Rewarded ad loaded", "[Mediation] Interstitial ad loaded"));
    EXPECT_TRUE(Texts(capture, LogLevel::Error).empty());
    EXPECT_TRUE(rewarded->IsReadyRx().Value());
    EXPECT_TRUE(interstitial->IsReadyRx().Value());
    EXPECT_TRUE(rewarded->IsReady());
}

TEST_F(MediationAdapterTest, ADisabledKindNeverLoadsAndEveryShowFails) {
    auto settings = Settings();
    settings.enableRewardedAds = false;
    settings.enableInterstitials = false;
    Build(settings);
    sdk.Start();
    EXPECT_TRUE(sdk.loads.empty());
    EXPECT_FALSE(rewarded->IsReadyRx().Value());

    LogCapture capture;
    rewarded->ShowRewardVideo(Record());
    interstitial->ShowInterstitialVideo(Record());
    // Both answers arrive inside the show calls, with no network event involved.
    EXPECT_THAT(events, ElementsAre("Failed", "Failed"));
    EXPECT_THAT(Texts(capture, LogLevel::Error),
                ElementsAre("[Mediation] Trying to show Rewarded Video when it's not ready!",
                            "[Mediation] Trying to show Interstitial when it's not ready!"));
    // A refused request must not reach the network.
    EXPECT_TRUE(sdk.shows.empty());
}

TEST_F(MediationAdapterTest, WithoutNetworkNothingLoadsUntilConnectedThenOneLoad) {
    // Set before Build, so the services start out offline and skip their first load even though
    // the network itself starts.
    SetNetwork(NetworkReachability::None);
    Build();
    sdk.Start();
    EXPECT_TRUE(sdk.loads.empty());
    // Reporting the same state again is not a reconnection.
    SetNetwork(NetworkReachability::None);
    EXPECT_TRUE(sdk.loads.empty());
    SetNetwork(NetworkReachability::Carrier);
    EXPECT_EQ(sdk.LoadsOf(AdKind::Rewarded), 1);
    EXPECT_EQ(sdk.LoadsOf(AdKind::Interstitial), 1);
    // Moving from mobile data to a local network stays within the connected state. The total
    // remains at two, one load for each kind.
    SetNetwork(NetworkReachability::LocalAreaNetwork);
    EXPECT_EQ(sdk.loads.size(), 2u);
}

TEST_F(MediationAdapterTest, AnEmptyUnitIdIsLoggedOnceAndNeverRetried) {
    auto settings = Settings();
    settings.rewardedAdUnitIdAndroid.clear();
    settings.interstitialAdUnitIdAndroid.clear();
    Build(settings);
    LogCapture capture;
    sdk.Start();
    // Thirty seconds would leave room for six retries at the five-second interval, so a single
    // line for each kind shows that none was scheduled.
    Advance(loop, 30);
    EXPECT_TRUE(sdk.loads.empty());
    EXPECT_THAT(Texts(capture, LogLevel::Error), ElementsAre("[Mediation] Interstitial Ad Unit Id is empty.",
                                                             "[Mediation] Rewarded Ad Unit Id is empty."));
    EXPECT_FALSE(rewarded->IsReady());
}

TEST_F(MediationAdapterTest, AFailedLoadIsRetriedAfterTheIntervalOfUnscaledTimeEvenWhilePaused) {
    Build();
    sdk.Start();
    // With a time scale of zero, scaled time stands still and a timer running on it would not
    // fire.
    loop.Time().SetTimeScale(0);  // the game is paused
    LogCapture capture;
    sdk.Events(AdKind::Rewarded).loadFailed.OnNext({KRewardedUnit, "NoFill", "No ad to show"});
    sdk.Events(AdKind::Interstitial).loadFailed.OnNext({KInterstitialUnit, "NetworkError", "Timed out"});
    EXPECT_THAT(Texts(capture, LogLevel::Error),
                ElementsAre("[Mediation] Rewarded ad failed to load. Error code: NoFill Message: No ad to show",
                            "[Mediation] Interstitial ad failed to load. Error code: NetworkError Message: Timed out"));
    // 4.9 s is just short of the interval. The next 0.15 s brings the total to 5.05 s, which lets
    // the retry through.
    Advance(loop, 4.9);
    EXPECT_EQ(sdk.LoadsOf(AdKind::Rewarded), 1);
    Advance(loop, 0.15);
    EXPECT_EQ(sdk.LoadsOf(AdKind::Rewarded), 2);
    EXPECT_EQ(sdk.LoadsOf(AdKind::Interstitial), 2);
}

TEST_F(MediationAdapterTest, RetriesAreNeverFasterThanOnceASecond) {
    // Zero and a negative interval are both raised to one second.
    for (int interval : {0, -3}) {
        auto settings = Settings();
        settings.retryInterval = interval;
        // Built afresh for each interval so the load count starts again from nothing. The
        // fixture's own services are not built in this test, but its loop and connection service
        // are shared.
        testing::ScriptedMediationSdk fresh;
        MediationConfig freshConfig(settings, RuntimePlatform::Android);
        lifetime::Disposer scope;
        MediationSdkService service(fresh, freshConfig, gdpr, "player-1", scope);
        MediationRewardedAdsService ads(fresh, freshConfig, service, network, loop.Scheduler(), lifecycle, scope);
        service.Initialize();
        ads.Initialize();
        fresh.Start();
        for (int failure = 0; failure < 3; ++failure) {
            fresh.Events(AdKind::Rewarded).loadFailed.OnNext({KRewardedUnit, "NoFill", ""});
            Advance(loop, 0.95);
            // Start caused the first load, so before the retry the count is one plus the retries
            // already made. In the last round, with failure at 2, it is 3 after 0.95 s and 4 after
            // 1.05 s.
            EXPECT_EQ(fresh.LoadsOf(AdKind::Rewarded), 1 + failure) << interval;
            Advance(loop, 0.1);
            EXPECT_EQ(fresh.LoadsOf(AdKind::Rewarded), 2 + failure) << interval;
        }
        // Ends the subscriptions while the local services still exist, since both are destroyed
        // before the scope.
        scope.Dispose();
    }
}

TEST_F(MediationAdapterTest, ARewardedAdWatchedToTheEndFinishesOnceFromItsReward) {
    BuildReady();
    RecordSignals();
    LogCapture capture;
    rewarded->ShowRewardVideo(Record());
    EXPECT_THAT(sdk.shows, ElementsAre(std::pair{AdKind::Rewarded, KRewardedUnit}));
    // Requesting the show uses up the ad, so readiness drops before the network reports it as
    // displayed.
    EXPECT_FALSE(rewarded->IsReadyRx().Value());

    auto& rewardedEvents = sdk.Events(AdKind::Rewarded);
    rewardedEvents.displayed.OnNext(KRewardedUnit);
    rewardedEvents.clicked.OnNext(KRewardedUnit);
    // The reward alone completes the request, which is why Finished is recorded before the close.
    rewardedEvents.rewardReceived.OnNext({KRewardedUnit, "1 coin"});
    rewardedEvents.hidden.OnNext(KRewardedUnit);
    // The hidden event adds the close signal but no second answer.
    EXPECT_THAT(events, ElementsAre("rewarded opened", "Finished", "rewarded closed"));
    EXPECT_THAT(Texts(capture, LogLevel::Info),
                ElementsAre("[Mediation] Rewarded Video Ad Displayed", "[Mediation] Rewarded Video Ad Clicked",
                            "[Mediation] Received Reward: rewarded-android. 1 coin",
                            "[Mediation] Rewarded Video Dismissed", "[Mediation] Start loading a Rewarded Ad"));
    // One load came from Start and the other from the ad being hidden.
    EXPECT_EQ(sdk.LoadsOf(AdKind::Rewarded), 2);
}

TEST_F(MediationAdapterTest, ARewardedAdClosedBeforeItsRewardReportsDismissed) {
    BuildReady();
    RecordSignals();
    rewarded->ShowRewardVideo(Record());
    sdk.Events(AdKind::Rewarded).displayed.OnNext(KRewardedUnit);
    sdk.Events(AdKind::Rewarded).hidden.OnNext(KRewardedUnit);
    // Without a reward the answer has to wait for the close and follows the close signal, the
    // opposite order to a rewarded finish.
    EXPECT_THAT(events, ElementsAre("rewarded opened", "rewarded closed", "Dismissed"));
    EXPECT_EQ(sdk.LoadsOf(AdKind::Rewarded), 2);
}

TEST_F(MediationAdapterTest, AnInterstitialFinishesWhenItCloses) {
    BuildReady();
    RecordSignals();
    LogCapture capture;
    interstitial->ShowInterstitialVideo(Record());
    sdk.Events(AdKind::Interstitial).displayed.OnNext(KInterstitialUnit);
    sdk.Events(AdKind::Interstitial).clicked.OnNext(KInterstitialUnit);
    sdk.Events(AdKind::Interstitial).hidden.OnNext(KInterstitialUnit);
    // An interstitial has no reward event, so being hidden counts as Finished. As with a dismissed
    // rewarded ad, the close signal goes out first.
    EXPECT_THAT(events, ElementsAre("interstitial opened", "interstitial closed", "Finished"));
    EXPECT_THAT(
        Texts(capture, LogLevel::Info),
        ElementsAre("[Mediation] Interstitial Video Ad Displayed", "[Mediation] Interstitial Video Ad Clicked",
                    "[Mediation] Interstitial Video Dismissed", "[Mediation] Start loading an Interstitial Ad"));
}

TEST_F(MediationAdapterTest, DisplayFailuresFailAndReloadOnlyTheRewardedOneCloses) {
    BuildReady();
    RecordSignals();
    LogCapture capture;
    interstitial->ShowInterstitialVideo(Record());
    sdk.Events(AdKind::Interstitial).displayFailed.OnNext({KInterstitialUnit, "AdDisplayFailed", "No activity"});
    rewarded->ShowRewardVideo(Record());
    sdk.Events(AdKind::Rewarded).displayFailed.OnNext({KRewardedUnit, "AdDisplayFailed", "No activity"});
    // The rewarded service signals a close before it answers, even though the ad was not opened,
    // so listeners must tolerate a close without an opening. The interstitial service sends only
    // the answer.
    EXPECT_THAT(events, ElementsAre("Failed", "rewarded closed", "Failed"));
    EXPECT_THAT(
        Texts(capture, LogLevel::Error),
        ElementsAre("[Mediation] Interstitial ad failed to display. Error code: AdDisplayFailed Message: No activity",
                    "[Mediation] Rewarded ad failed to display. Error code: AdDisplayFailed Message: No activity"));
    // A failed display uses up the ad just as a finished one does, so a second load follows for
    // each kind.
    EXPECT_EQ(sdk.LoadsOf(AdKind::Rewarded), 2);
    EXPECT_EQ(sdk.LoadsOf(AdKind::Interstitial), 2);
}

TEST_F(MediationAdapterTest, ALaterShowRequestAnswersTheOneItReplacesWithFailedAtOnce) {
    BuildReady();
    std::vector<std::string> first;
    std::vector<std::string> second;
    rewarded->ShowRewardVideo([&](VideoResult result) { first.push_back(Name(result)); });
    // Two things happen in this call: the earlier request is answered with Failed, and then the
    // new one fails as well because the ad has been taken.
    rewarded->ShowRewardVideo([&](VideoResult result) { second.push_back(Name(result)); });
    EXPECT_THAT(first, ElementsAre("Failed"));
    EXPECT_THAT(second, ElementsAre("Failed"));  // the only ad is already showing

    sdk.Fill(AdKind::Rewarded, KRewardedUnit);
    std::vector<std::string> third;
    rewarded->ShowRewardVideo([&](VideoResult result) { third.push_back(Name(result)); });
    sdk.Events(AdKind::Rewarded).rewardReceived.OnNext({KRewardedUnit, "1 coin"});
    sdk.Events(AdKind::Rewarded).hidden.OnNext(KRewardedUnit);
    // The reward and close for the third request must not reach the earlier two, which keep their
    // single answer.
    EXPECT_THAT(first, ElementsAre("Failed"));
    EXPECT_THAT(second, ElementsAre("Failed"));
    EXPECT_THAT(third, ElementsAre("Finished"));
}

TEST_F(MediationAdapterTest, OnlyTheSecondOfTwoPendingRequestsHearsTheAdsOutcome) {
    BuildReady();
    std::vector<std::string> first;
    std::vector<std::string> second;
    interstitial->ShowInterstitialVideo([&](VideoResult result) { first.push_back(Name(result)); });
    sdk.Fill(AdKind::Interstitial, KInterstitialUnit);  // the network offers another before the first closes
    // A second ad is loaded, so this request is accepted and stays pending, while the one it
    // replaces fails at once.
    interstitial->ShowInterstitialVideo([&](VideoResult result) { second.push_back(Name(result)); });
    // A single close event is fired, and it goes to the request pending at that moment.
    sdk.Events(AdKind::Interstitial).hidden.OnNext(KInterstitialUnit);
    EXPECT_THAT(first, ElementsAre("Failed"));
    EXPECT_THAT(second, ElementsAre("Finished"));
}

TEST_F(MediationAdapterTest, TimeOutsFailThePendingRequestAndReload) {
    BuildReady();
    LogCapture capture;
    rewarded->ShowRewardVideo(Record());
    // No network event is fired after the show. The time-out has to answer the request by itself.
    rewarded->OnRewardVideoTimeOut();
    interstitial->ShowInterstitialVideo(Record());
    interstitial->OnInterstitialVideoTimeOut();
    EXPECT_THAT(events, ElementsAre("Failed", "Failed"));
    EXPECT_THAT(Texts(capture, LogLevel::Error),
                ElementsAre("[Mediation] Rewarded ad has timed out.", "[Mediation] Interstitial ad has timed out."));
    // Two loads came from Start, and each time-out added one more.
    EXPECT_EQ(sdk.loads.size(), 4u);
}

TEST_F(MediationAdapterTest, ReturningFromTheBackgroundRereadsReadiness) {
    BuildReady();
    // Clearing the set sends no event, so the services go on reporting the readiness they stored
    // earlier.
    sdk.ready.clear();  // dropped by the network while away
    lifecycle.SetPaused(true);
    // Going into the background changes nothing. The network is asked again on the way back.
    EXPECT_TRUE(rewarded->IsReadyRx().Value());
    lifecycle.SetPaused(false);
    EXPECT_FALSE(rewarded->IsReadyRx().Value());
    EXPECT_FALSE(interstitial->IsReadyRx().Value());
}

TEST(MediationConfigTest, UnitIdsFollowThePlatform) {
    const MediationSettings settings = Settings();
    // Desktop has no ids of its own and uses the Android ones.
    for (auto platform : {RuntimePlatform::Android, RuntimePlatform::Desktop}) {
        MediationConfig config(settings, platform);
        EXPECT_EQ(config.RewardedAdUnitId(), "rewarded-android");
        EXPECT_EQ(config.InterstitialAdUnitId(), "interstitial-android");
    }
    MediationConfig ios(settings, RuntimePlatform::IPhone);
    EXPECT_EQ(ios.RewardedAdUnitId(), "rewarded-ios");
    EXPECT_EQ(ios.InterstitialAdUnitId(), "interstitial-ios");
}

}  // namespace
}  // namespace ads
