#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/art_kit.hpp"
#include "engine/di/context.hpp"
#include "engine/loop/frame_loop.hpp"
#include "engine/platform/app_lifecycle.hpp"
#include "engine/platform/installation_id.hpp"
#include "engine/platform/log_capture.hpp"
#include "engine/platform/network_state.hpp"
#include "engine/platform/platform_info.hpp"
#include "engine/platform/random.hpp"
#include "engine/scene/node.hpp"
#include "game/frame/busy/activity_indicator_model.hpp"
#include "game/frame/lifetime/disposer_installer.hpp"
#include "game/frame/pause/pause_installer.hpp"
#include "game/frame/pause/pause_service.hpp"
#include "game/frame/views/view_bindings.hpp"
#include "game/services/ads/ad_overlay_view.hpp"
#include "game/services/ads/ads_config_installer.hpp"
#include "game/services/ads/ads_content.hpp"
#include "game/services/ads/ads_installer.hpp"
#include "game/services/ads/desktop_ad_playback.hpp"
#include "game/services/ads/desktop_ads_debug_switch.hpp"
#include "game/services/ads/desktop_mediation_sdk.hpp"
#include "game/services/ads/i_ads_service.hpp"
#include "tests/game/frame/popups/click.hpp"
#include "tests/game/services/ads/ads_test_support.hpp"
#include "tests/support/headless_world.hpp"
#include "tests/support/recording_audio_service.hpp"
#include "tests/support/screenshot.hpp"
#include "tests/support/settable_gdpr_model.hpp"

namespace ads {
namespace {

using engine::di::Context;
using engine::platform::LogCapture;
using engine::platform::LogLevel;
using testing::Advance;
using ::testing::Contains;
using ::testing::ElementsAre;
using testing::Name;
using testing::Texts;

using engine::di::Borrowed;

// The application and game contexts of a desktop run, reduced to what the ads use,
// with the shipped settings and the stand-in network playing on its overlay.
class DesktopAdsTest : public ::testing::Test {
protected:
    // The order matters: the application context gets its bindings and is started before the game
    // context is made from it, and the services are resolved only after the game context has
    // started too. A binding added later would come after the start that may need it.
    DesktopAdsTest() {
        application->Install(lifetime::DisposerInstaller());
        // Borrowed wraps members of this fixture, which the contexts use but must not delete. They
        // are declared before both contexts, so reverse destruction keeps them alive until the
        // contexts are gone.
        application->BindInstance(Borrowed(loop)).AsSelf();
        application->BindInstance(Borrowed(loop.Scheduler())).AsSelf();
        application->BindInstance(Borrowed(lifecycle)).AsSelf();
        application->BindInstance(Borrowed(device)).AsSelf();
        application->BindInstance(Borrowed(random)).AsSelf();
        application->BindInstance(Borrowed(prefs)).As<engine::platform::IPlayerPrefs>();
        application
            ->BindInstance(
                std::make_shared<engine::platform::PlatformInfo>(engine::platform::RuntimePlatform::Desktop, false))
            .As<engine::platform::IPlatformInfo>();
        application->BindInstance(std::make_shared<engine::assets::ArtKit>()).AsSelf();
        application->BindInstance(Borrowed(gdpr)).As<consent::IGdprModel>();
        application->Install(pausing::NetworkConnectionInstaller());
        application->Install(
            AdsConfigInstaller(std::filesystem::path(FERNWICK_SOURCE_DIR) / "content" / AdsContent::KFileName));
        // The overlay comes to live under the views node, which is why the helpers below can find
        // it there by its name.
        views::BindViewTemplate<AdOverlayView>(*application, views);
        application->Start();

        game = application->CreateChild();  // with a scope of its own
        game->BindInstance(Borrowed(audio)).As<audio::IAudioService>();
        game->BindInstance(Borrowed(analytics)).As<analytics::IAnalyticsService>();
        game->BindInstance(Borrowed(indicator)).As<busy::IActivityIndicatorModel>();
        // The factory passes the disposer on by reference, so the service depends on the contexts
        // to keep it alive.
        game->Bind<pausing::PauseService>([](Context& c) {
                return std::make_shared<pausing::PauseService>(*c.Resolve<lifetime::IDisposer>(),
                                                               c.Resolve<engine::loop::FrameLoop>()->Time());
            })
            .As<pausing::IPauseService>();
        game->Install(AdsInstaller());
        game->Start();
        // Stepping the loop is what ticks the contexts; without this hook the ads would stand
        // still however many frames a test ran.
        tick = loop.Add(engine::loop::FramePhase::Tick, [this] { application->Tick(); });
        ads = game->Resolve<IAdsService>();
        pause = game->Resolve<pausing::IPauseService>();
        debugSwitch = game->Resolve<DesktopAdsDebugSwitch>();
        pause->Unpause();  // a level is being played
    }
    // The tick goes first because its callback captures this and calls the application context.
    // One test has already ended the game context by now, so ending the application has to cope
    // with that.
    ~DesktopAdsTest() override {
        tick->Dispose();
        application->End();
    }

    // Answers are kept as text in order of arrival, so an ElementsAre on results checks their
    // number as well as their value. The callback holds this and must not outlive the fixture.
    AdCallback Record() {
        return [this](VideoResult result) { results.push_back(Name(result)); };
    }
    engine::scene::Node* Overlay() const { return views->Find("AdOverlayView"); }
    // An overlay that was not created yet and one that is switched off both count as not shown.
    bool OverlayShown() const { return Overlay() && Overlay()->ActiveSelf(); }
    void Tap(const char* button) {
        auto* node = views->Find(std::string("AdOverlayView/") + button);
        // A failed ASSERT here returns from Tap alone; the calling test goes on and fails again at
        // its next check.
        ASSERT_NE(node, nullptr) << button;
        popups::testing::Click(*node->GetComponent<engine::ui::Button>());
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.Step();
    }
    // From the first frame: the network starts, then the first load fills.
    void UntilReady() { Advance(loop, DesktopMediationSdk::KLoadSeconds + 0.2); }
    // Use it only after an ad was really shown: it needs at least one recorded mute and looks at
    // the last one, so a mute followed by an unmute passes. The frame rate must be back at 60 from
    // the 30 used during the ad.
    void ExpectGameRestored() {
        EXPECT_FALSE(pause->Paused().Value());
        EXPECT_EQ(loop.TargetFrameRate(), 60);
        ASSERT_FALSE(audio.mutes.empty());
        EXPECT_FALSE(audio.mutes.back());
        EXPECT_EQ(indicator.Holders(), 0);
    }

    // With a fixed step and no pacing, a number of frames stands for the same game time on any
    // machine, and the tests do not wait in real time.
    engine::loop::FrameLoop loop{{.fixedStep = true, .paced = false}};
    engine::platform::AppLifecycle lifecycle;
    engine::platform::NetworkState device;
    // A fixed seed keeps runs repeatable.
    engine::platform::Random random{7};
    testing::FakePlayerPrefs prefs;
    test_support::SettableGdprModel gdpr;
    test_support::RecordingAudioService audio;
    // Declared before the recorder below, which is built on this list and writes its events into
    // it.
    std::vector<std::string> analyticsEvents;
    testing::RecordingAnalytics analytics{analyticsEvents};
    busy::ActivityIndicatorModel indicator;
    std::shared_ptr<engine::scene::Node> views = engine::scene::Node::Create("Views");
    std::shared_ptr<Context> application = Context::CreateRoot();
    std::shared_ptr<Context> game;
    engine::rx::Disposable tick;
    std::shared_ptr<IAdsService> ads;
    std::shared_ptr<pausing::IPauseService> pause;
    std::shared_ptr<DesktopAdsDebugSwitch> debugSwitch;
    std::vector<std::string> results;
};

TEST_F(DesktopAdsTest, TheRewardedAdFillsAfterAShortWaitWhileInterstitialsStayOff) {
    EXPECT_FALSE(ads->IsRewardedAdReady().Value());
    UntilReady();
    EXPECT_TRUE(ads->IsRewardedAdReady().Value());
    EXPECT_FALSE(ads->IsInterstitialReady());
    // The empty default has size 0, so 32 characters prove that an installation id was generated
    // and stored.
    EXPECT_EQ(prefs.GetString(engine::platform::KInstallationIdKey, "").size(), 32u);
}

TEST_F(DesktopAdsTest, AnAdWatchedToTheEndPaysAfterItIsClosed) {
    UntilReady();
    ads->ShowRewardedAd(Record(), AdPlacement::WinLevelDoubleReward);
    EXPECT_FALSE(OverlayShown());  // nothing happens inside the call
    // The request is only noted during the call; the frames that follow bring up the overlay,
    // pause the game, halve the frame rate and mute the sound.
    Frames(2);
    EXPECT_TRUE(OverlayShown());
    EXPECT_TRUE(pause->Paused().Value());
    EXPECT_EQ(loop.TargetFrameRate(), 30);
    EXPECT_THAT(audio.mutes, ElementsAre(true));

    // The ad's activity suspends the game: neither its scaled nor its unscaled time
    // moves, and the reward waits for the game to come back.
    const double gameTime = loop.Time().UnscaledTime();
    // The extra 0.1 second carries the ad past its full length, so what is still missing
    // afterwards waits for the close and not for the countdown.
    Advance(loop, DesktopAdPlayback::KRewardedSeconds + 0.1);
    Frames(1);
    EXPECT_TRUE(loop.Suspended());
    EXPECT_DOUBLE_EQ(loop.Time().UnscaledTime(), gameTime);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(Overlay()->Find("countdownText")->GetComponent<engine::ui::Text>()->GetText(),
              "Reward earned - close the ad")
        << "the ad itself counted on";
    // Closing hides the overlay within the tap itself, while the answer arrives on the next frame,
    // once the loop has resumed.
    Tap("closeButton");
    EXPECT_FALSE(OverlayShown());
    Frames(1);
    EXPECT_FALSE(loop.Suspended());
    EXPECT_THAT(results, ElementsAre("Finished"));
    // One finished ad logs one event; the dismissed and the replaced ad below log none.
    EXPECT_THAT(analyticsEvents, ElementsAre("analytics 1"));
    ExpectGameRestored();

    // The used ad is gone, and the same wait as at the start is enough again because closing it
    // begins a new load.
    UntilReady();
    EXPECT_TRUE(ads->IsRewardedAdReady().Value());
}

TEST_F(DesktopAdsTest, ClosingBeforeTheEndIsDismissedWithoutReward) {
    UntilReady();
    // Capturing starts after the load, so the lines checked below come from showing the ad.
    LogCapture capture;
    ads->ShowRewardedAd(Record(), AdPlacement::ExtraCoinsForAd);
    Frames(2);
    // One second short of the full length is still too early for the reward, so the same tap now
    // means a dismissal.
    Advance(loop, DesktopAdPlayback::KRewardedSeconds - 1);
    Tap("closeButton");
    Frames(1);
    EXPECT_THAT(results, ElementsAre("Dismissed"));
    EXPECT_TRUE(analyticsEvents.empty());
    ExpectGameRestored();
    EXPECT_THAT(Texts(capture, LogLevel::Info), Contains("[Mediation] Rewarded Video Dismissed"));
}

TEST_F(DesktopAdsTest, NoFillKeepsRetryingUntilTheSwitchAllowsAnAdAgain) {
    // Set before the first frame, so that the very first load already gets no ad.
    debugSwitch->SetOutcome(DesktopAdOutcome::NoFill);
    // The choice is stored as well as applied; the default of -1 tells a missing entry from a
    // stored one.
    EXPECT_EQ(prefs.GetInt(DesktopAdsDebugSwitch::KPreferenceKey, -1), 1);
    LogCapture capture;
    UntilReady();
    EXPECT_FALSE(ads->IsRewardedAdReady().Value());
    // Exactly one error: the wait covers the first load but ends before the retry is due.
    EXPECT_THAT(Texts(capture, LogLevel::Error),
                ElementsAre("[Mediation] Rewarded ad failed to load. Error code: NoFill Message: No ad to show"));

    debugSwitch->SetOutcome(DesktopAdOutcome::Fill);
    // Pausing first makes the wait meaningful, since a retry timer on scaled time would stand
    // still here and the ad would not arrive. Ten seconds reach the retry, and the second wait
    // covers the load it starts.
    pause->Pause();
    Advance(loop, 10);  // the shipped retry interval, on unscaled time
    UntilReady();
    EXPECT_TRUE(ads->IsRewardedAdReady().Value());
}

TEST_F(DesktopAdsTest, ADisplayFailureFailsWithoutTouchingTheGame) {
    UntilReady();
    // Switched after the load, so an ad is ready and fails only when it is to be displayed.
    debugSwitch->SetOutcome(DesktopAdOutcome::DisplayFailure);
    ads->ShowRewardedAd(Record(), AdPlacement::WinLevelDoubleReward);
    Frames(3);
    EXPECT_THAT(results, ElementsAre("Failed"));
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(pause->Paused().Value());
    // Stricter than the restore helper: not even a mute that was undone again is allowed, because
    // the ad did not appear.
    EXPECT_TRUE(audio.mutes.empty());
    EXPECT_EQ(loop.TargetFrameRate(), 60);
    EXPECT_EQ(indicator.Holders(), 0);
}

TEST_F(DesktopAdsTest, AReplacedRequestIsAnsweredAtOnceAndTheGameComesBackAfterTheAd) {
    UntilReady();
    std::vector<std::string> first;
    // The second request pushes this one out and is then refused itself, as the loaded ad already
    // belongs to the first show. Both answers are there before a frame has run.
    ads->ShowRewardedAd([&](VideoResult result) { first.push_back(Name(result)); }, AdPlacement::QuestDoubleReward);
    ads->ShowRewardedAd(Record(), AdPlacement::WinLevelDoubleReward);
    EXPECT_THAT(first, ElementsAre("Failed"));
    EXPECT_THAT(results, ElementsAre("Failed"));  // the only ad is already taken
    // The ad still plays although nobody waits for it any more. Watching it to the end must
    // neither answer a second time nor log a reward, but it must give the game back.
    Frames(2);
    EXPECT_TRUE(OverlayShown());
    Advance(loop, DesktopAdPlayback::KRewardedSeconds + 0.1);
    Tap("closeButton");
    Frames(1);
    EXPECT_THAT(first, ElementsAre("Failed"));
    EXPECT_THAT(results, ElementsAre("Failed"));
    EXPECT_TRUE(analyticsEvents.empty());
    ExpectGameRestored();
}

TEST_F(DesktopAdsTest, AnAdStillOnScreenWhenTheGameContextEndsIsTakenDown) {
    UntilReady();
    ads->ShowRewardedAd(Record(), AdPlacement::WinLevelDoubleReward);
    Frames(2);
    ASSERT_TRUE(OverlayShown());
    // Ending the context removes the overlay without a frame in between. The caller gets no
    // answer, since the game that asked is gone, but the suspension must be lifted or the
    // application would hang.
    game->End();
    EXPECT_FALSE(OverlayShown());
    Frames(2);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(loop.Suspended()) << "the application goes on";
}

// The overlay drawn by the SDL software renderer on the offscreen driver: it covers
// the whole screen. The PNG is kept in the build folder for a person to look at.
TEST_F(DesktopAdsTest, TheOverlayCoversTheWholeScreen) {
    UntilReady();
    ads->ShowRewardedAd(Record(), AdPlacement::WinLevelDoubleReward);
    Frames(2);
    Advance(loop, 1.1);

    // The renderer takes raw node pointers; views keeps ownership for the length of the test.
    engine::scene::Node* const roots[] = {views.get()};
    const test_support::Screenshot shot(roots, "ad_overlay.png");
    ASSERT_TRUE(shot.Saved());

    // Four points lie a few pixels inside the corners and one in the lower middle. The first names
    // std::pair so that the other braces take its type. The tolerance is needed because an
    // eight-bit channel cannot hold 0.1 exactly, which would be 25.5 of 255.
    for (auto [x, y] : {std::pair{2, 2}, {537, 2}, {2, 957}, {537, 957}, {270, 700}}) {
        EXPECT_LT(test_support::ColorDistance(shot.At(x, y), {0.1f, 0.12f, 0.16f}), 0.03f) << x << "," << y;
    }
}

}  // namespace
}  // namespace ads
