/*
 * Checks how the ad settings are read: the shipped file, a text with keys left out, and files that
 * can't be used. Parse works on text and Load on a path; for an unusable file Load logs one error
 * and returns settings without unit ids. LogCapture collects the log lines for these checks.
 */
#include "game/services/ads/ads_content.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/platform/log_capture.hpp"
#include "tests/game/services/ads/ads_test_support.hpp"

namespace ads {
namespace {

using engine::platform::LogCapture;
using engine::platform::LogLevel;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(AdsContentTest, TheShippedSettingsHoldOnlyPlaceholders) {
    LogCapture capture;
    const auto content =
        AdsContent::Load(std::filesystem::path(FERNWICK_SOURCE_DIR) / "content" / AdsContent::KFileName);
    EXPECT_TRUE(capture.Lines().empty());
    const auto& m = content.mediation;
    for (const std::string* value : {&m.sdkKey, &m.rewardedAdUnitIdAndroid, &m.rewardedAdUnitIdIos,
                                     &m.interstitialAdUnitIdAndroid, &m.interstitialAdUnitIdIos})
        EXPECT_THAT(*value, StartsWith("placeholder-"));
    EXPECT_NE(m.rewardedAdUnitIdAndroid, m.interstitialAdUnitIdAndroid);
    EXPECT_GE(m.retryInterval, 1);
}

TEST(AdsContentTest, MissingKeysKeepTheirDefaults) {
    const auto content = AdsContent::Parse(R"({"mediation": {"rewardedAdUnitIdAndroid": "r", "retryInterval": 3}})");
    EXPECT_EQ(content.mediation.rewardedAdUnitIdAndroid, "r");
    EXPECT_EQ(content.mediation.retryInterval, 3);
    EXPECT_TRUE(content.mediation.enableRewardedAds);
    EXPECT_FALSE(content.mediation.enableInterstitials);
    EXPECT_TRUE(content.mediation.sdkKey.empty());
    // The text has no section for these settings at all, so they must equal those of a
    // default-built AdsConfig.
    EXPECT_EQ(content.ads.IntervalBetweenInterstitialsInSeconds(), AdsConfig().IntervalBetweenInterstitialsInSeconds());
}

TEST(AdsContentTest, AFileThatCannotBeReadIsLoggedOnceAndGivesNoUnitIds) {
    const auto folder = std::filesystem::path(::testing::TempDir()) / "fernwick-ads" /
                        ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(folder);
    // The last three texts carry a valid unit id beside the bad number, and the id must still come
    // back empty: one bad value discards the whole file. Put into a 32-bit integer, 2.5 would be
    // cut to 2 and 4294967296, which is 2 to the power 32, would wrap to 0.
    for (const char* text : {"{not json", R"({"mediation": {"retryInterval": "soon"}})", "[1, 2]",
                             // numbers the retry interval cannot hold, which would be cut or wrapped
                             R"({"mediation": {"rewardedAdUnitIdAndroid": "r", "retryInterval": 2.5}})",
                             R"({"mediation": {"rewardedAdUnitIdAndroid": "r", "retryInterval": 1e40}})",
                             R"({"mediation": {"rewardedAdUnitIdAndroid": "r", "retryInterval": 4294967296}})"}) {
        const auto file = folder / AdsContent::KFileName;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Load opens the file.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        LogCapture capture;
        const auto content = AdsContent::Load(file);
        // Has to be an ASSERT, because the checks below index the first line.
        ASSERT_EQ(capture.Lines().size(), 1u) << text;
        EXPECT_EQ(capture.Lines()[0].level, LogLevel::Error);
        EXPECT_THAT(capture.Lines()[0].text, HasSubstr(file.string()));
        EXPECT_TRUE(content.mediation.rewardedAdUnitIdAndroid.empty());
    }
    LogCapture capture;
    AdsContent::Load(folder / "missing.json");
    EXPECT_THAT(testing::Texts(capture, LogLevel::Error),
                ElementsAre("Cannot read " + (folder / "missing.json").string() + ": No such file or directory"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace ads
