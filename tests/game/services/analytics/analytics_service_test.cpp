#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/log_capture.hpp"
#include "game/services/analytics/analytics_service.hpp"
#include "game/services/analytics/app_analytics_sdk_service.hpp"
#include "game/services/analytics/app_analytics_service.hpp"
#include "game/services/analytics/desktop_game_analytics_sdk.hpp"
#include "game/services/analytics/desktop_mobile_analytics_sdk.hpp"
#include "game/services/analytics/desktop_social_sdk.hpp"
#include "game/services/analytics/play_analytics_service.hpp"
#include "game/services/analytics/social_analytics_service.hpp"
#include "game/services/analytics/social_sdk_service.hpp"
#include "tests/game/services/analytics/recording_analytics_sdks.hpp"
#include "tests/support/settable_gdpr_model.hpp"

using namespace analytics;
using engine::platform::LogLevel;

namespace {

// The whole analytics stack of one game context over recording SDKs.
class AnalyticsTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so whatever the services tied to the disposer is
    // released while they still exist. One test disposes earlier, which makes this a second call
    // that must do no harm.
    ~AnalyticsTest() override { disposer.Dispose(); }

    // The mobile service asks for its dependency check when it is constructed, so an answer is
    // already awaited here. The social service asks only in Initialize; completing before that
    // would find no callback to run.
    void StartBoth() {
        mobileSdk.AnswerDependencyCheck(DependencyStatus::Available);
        socialService.Initialize();
        socialSdk.CompleteInit(true);
    }

    // First in the list, so that lines logged while the services below are constructed are
    // captured too.
    engine::platform::LogCapture log;
    lifetime::Disposer disposer;
    test_support::SettableGdprModel gdpr;
    // Each layer is built on references to the ones above it: SDKs, then their start services,
    // then the event services, then the common one. Reordering these members would hand out
    // references to objects not yet constructed.
    RecordingMobileAnalyticsSdk mobileSdk;
    RecordingSocialSdk socialSdk;
    AppAnalyticsSdkService mobileService{mobileSdk, disposer};
    SocialSdkService socialService{socialSdk, gdpr};
    AppAnalyticsService appAnalytics{mobileService, mobileSdk};
    SocialAnalyticsService socialAnalytics{socialService, socialSdk};
    AnalyticsService analytics{socialAnalytics, appAnalytics};
};

}  // namespace

TEST_F(AnalyticsTest, EachEventReachesBothSdksUnderTheirOwnNames) {
    StartBoth();
    struct Case {
        std::function<void(IAnalyticsService&)> send;
        RecordedEvent social;
        RecordedEvent mobile;
    };
    // One call may carry different names per SDK: level 12 becomes LevelAchieved for the social
    // one and LevelStart for the mobile one. Values spell out int64_t and std::string so that they
    // compare with the recorded ones as the same type. The level index of -1 must pass through
    // unchanged.
    const std::vector<Case> cases{
        {[](IAnalyticsService& a) { a.LogLevelStart(12); }, {"LevelAchieved", {{"Level", int64_t{12}}}},
         {"LevelStart", {{"Level", int64_t{12}}}}},
        {[](IAnalyticsService& a) { a.LogAWatched(ads::AdPlacement::WinLevelDoubleReward); },
         {"ContentView", {{"ContentType", std::string("WinLevelDoubleReward")}}},
         {"ViewPromotion", {{"LocationId", std::string("WinLevelDoubleReward")}}}},
        {[](IAnalyticsService& a) { a.LogWallpaperInstalled(2, -1); },
         {"WallpaperInstalled", {{"Chapter", int64_t{2}}, {"LevelIndex", int64_t{-1}}}},
         {"WallpaperInstalled", {{"Chapter", int64_t{2}}, {"LevelIndex", int64_t{-1}}}}},
    };
    for (const Case& c : cases) {
        // The recorders keep adding to their lists, so they are emptied for each case. Comparing
        // with a list of one event then also catches an event sent twice.
        socialSdk.events.clear();
        mobileSdk.events.clear();
        c.send(analytics);
        EXPECT_EQ(socialSdk.events, std::vector<RecordedEvent>{c.social}) << c.social.name;
        EXPECT_EQ(mobileSdk.events, std::vector<RecordedEvent>{c.mobile}) << c.mobile.name;
    }
}

TEST_F(AnalyticsTest, LevelStartIsLoggedWithItsNumber) {
    analytics.LogLevelStart(12);
    // Neither SDK has started here, so the line is written whether or not the event gets through,
    // and dropping the event adds no line of its own.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], (engine::platform::LogLine{LogLevel::Info, "Logging LevelStart Event - LevelNumber: 12"}));
}

TEST_F(AnalyticsTest, EventsBeforeAnSdkIsReadyAreDroppedAndTheOtherStillGetsThem) {
    mobileSdk.AnswerDependencyCheck(DependencyStatus::Available);
    // Initialize without CompleteInit leaves the social start pending while the mobile SDK is
    // already running. The first event therefore counts 0 and 1, and the second brings the counts
    // to 1 and 2.
    socialService.Initialize();
    analytics.LogAWatched(ads::AdPlacement::ExtraSpinsForAd);
    EXPECT_TRUE(socialSdk.events.empty());
    EXPECT_EQ(mobileSdk.events.size(), 1u);

    socialSdk.CompleteInit(true);
    analytics.LogAWatched(ads::AdPlacement::ExtraSpinsForAd);
    EXPECT_EQ(socialSdk.events.size(), 1u);  // nothing was queued
    EXPECT_EQ(mobileSdk.events.size(), 2u);
}

TEST_F(AnalyticsTest, MissingMobileDependenciesKeepItsEventsOffForTheRun) {
    mobileSdk.AnswerDependencyCheck(DependencyStatus::UnavailableUpdateRequired);
    analytics.LogLevelStart(3);
    EXPECT_FALSE(mobileService.Initialized().Value());
    EXPECT_EQ(mobileSdk.initializeCalls, 0);
    EXPECT_TRUE(mobileSdk.events.empty());
    ASSERT_FALSE(log.Lines().empty());
    // The first line comes from the refused dependency check; the event's own line follows it.
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find("UnavailableUpdateRequired"), std::string::npos) << log.Lines()[0].text;
}

TEST_F(AnalyticsTest, TheMobileSdkStartsOnceItsDependenciesAreThere) {
    EXPECT_FALSE(mobileService.Initialized().Value());
    mobileSdk.AnswerDependencyCheck(DependencyStatus::Available);
    EXPECT_TRUE(mobileService.Initialized().Value());
    EXPECT_EQ(mobileSdk.initializeCalls, 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Info);
}

TEST_F(AnalyticsTest, ADependencyAnswerAfterTheGameContextEndedIsIgnored) {
    // The recorder still holds the service's callback after this and will call it. The service
    // must see that its game context has ended and leave the SDK alone.
    disposer.Dispose();
    mobileSdk.AnswerDependencyCheck(DependencyStatus::Available);
    EXPECT_EQ(mobileSdk.initializeCalls, 0);
}

TEST_F(AnalyticsTest, AFailedSocialStartIsLoggedAndItsEventsDropped) {
    socialService.Initialize();
    // The callback runs after a failure as well, so the service cannot take being called as
    // success and has to ask the SDK whether it is initialised.
    socialSdk.CompleteInit(false);
    analytics.LogLevelStart(1);
    EXPECT_FALSE(socialService.Initialized().Value());
    EXPECT_TRUE(socialSdk.events.empty());
    EXPECT_EQ(socialSdk.activations, 0);
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines()[0], (engine::platform::LogLine{LogLevel::Error, "Failed to initialize the social SDK"}));
}

TEST_F(AnalyticsTest, TheSocialSdkIsActivatedWithTheConsentFlag) {
    for (bool consent : {true, false}) {
        // A new SDK for each turn, because a started one stays started and the service would be
        // ready before CompleteInit.
        RecordingSocialSdk sdk;
        gdpr.provided = consent;
        SocialSdkService service(sdk, gdpr);
        service.Initialize();
        EXPECT_FALSE(service.Initialized().Value());
        sdk.CompleteInit(true);
        EXPECT_TRUE(service.Initialized().Value());
        EXPECT_EQ(sdk.activations, 1);
        // The recorded flag is an optional, so false here means the SDK was told false and not
        // that it was told nothing.
        EXPECT_EQ(sdk.advertiserTracking, consent);
    }
}

TEST_F(AnalyticsTest, ASecondGameContextFindsTheSocialSdkStartedAndIsReadyAtOnce) {
    StartBoth();
    // The SDK outlives a game context, so the second service must not start it again or wait for a
    // callback. It still activates the app, which makes two activations for one start.
    SocialSdkService second(socialSdk, gdpr);
    second.Initialize();
    EXPECT_TRUE(second.Initialized().Value());
    EXPECT_EQ(socialSdk.initCalls, 1);
    EXPECT_EQ(socialSdk.activations, 2);
}

TEST(PlayAnalyticsServiceTest, OnlyStartsTheSdk) {
    RecordingGameAnalyticsSdk sdk;
    PlayAnalyticsService service(sdk);
    EXPECT_EQ(sdk.starts, 0);
    service.Initialize();
    EXPECT_EQ(sdk.starts, 1);
}

TEST(DesktopAnalyticsTest, StandInsAppendOneJsonLinePerEventAndEchoIt) {
    const auto folder = std::filesystem::path(::testing::TempDir()) / "fernwick_analytics";
    // Events are appended, so lines left by an earlier run would break the comparison below.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::platform::LogCapture log;
    lifetime::Disposer disposer;
    test_support::SettableGdprModel gdpr;
    AnalyticsEventFile file(folder.string());
    DesktopMobileAnalyticsSdk mobileSdk(file);
    DesktopSocialSdk socialSdk(file);
    DesktopGameAnalyticsSdk gameSdk;
    // No answers have to be delivered here: the desktop SDKs reply during the construction of this
    // service and during Initialize below.
    AppAnalyticsSdkService mobileService(mobileSdk, disposer);
    SocialSdkService socialService(socialSdk, gdpr);
    socialService.Initialize();
    PlayAnalyticsService(gameSdk).Initialize();
    AppAnalyticsService appAnalytics(mobileService, mobileSdk);
    SocialAnalyticsService socialAnalytics(socialService, socialSdk);
    AnalyticsService(socialAnalytics, appAnalytics).LogLevelStart(4);

    // The event file object is still alive, so each line must have reached the disk by the time
    // its event was logged.
    std::ifstream stream(folder / "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    // The order is part of the check: activation, then the consent flag, then the event on the
    // social side before the mobile side. Starting the mobile and game SDKs leaves no line.
    // Enabled is 1 because the consent model is used with its default.
    const std::vector<std::string> expected{
        R"({"sdk":"social","event":"ActivateApp","parameters":{}})",
        R"({"sdk":"social","event":"AdvertiserTracking","parameters":{"Enabled":1}})",
        R"({"sdk":"social","event":"LevelAchieved","parameters":{"Level":4}})",
        R"({"sdk":"mobile","event":"LevelStart","parameters":{"Level":4}})",
    };
    EXPECT_EQ(lines, expected);
    // Other lines, such as the one for the level start, are captured too, so only those with the
    // echo's prefix count.
    size_t echoed = 0;
    for (const auto& line : log.Lines())
        if (line.text.starts_with("Analytics: ")) ++echoed;
    EXPECT_EQ(echoed, expected.size());
    disposer.Dispose();
}

TEST(DesktopAnalyticsTest, ALinkPlantedAtTheEventFileIsNotWrittenThrough) {
    const auto folder = std::filesystem::path(::testing::TempDir()) / "fernwick_analytics_link";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto outside = folder / "outside.txt";
    std::ofstream(outside) << "not the game's";
    // The link sits where the event file belongs. Opening that path in the ordinary way would
    // follow it and append to the outside file.
    std::filesystem::create_symlink(outside, folder / AnalyticsEventFile::KFileName);
    engine::platform::LogCapture log;

    AnalyticsEventFile(folder.string()).Append("social", "ActivateApp", {});

    std::ifstream stream(outside);
    // Reads the whole target, so an added line would show as well as an overwritten text.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stream), {}), "not the game's");
    ASSERT_EQ(log.Lines().size(), 2u);  // the echo, then the refusal
    EXPECT_EQ(log.Lines()[1].level, engine::platform::LogLevel::Error);
    EXPECT_NE(log.Lines()[1].text.find("it is a symbolic link"), std::string::npos) << log.Lines()[1].text;
    // Removes the link itself and does not follow it; the target goes because it lies in the same
    // folder.
    std::filesystem::remove_all(folder);
}
