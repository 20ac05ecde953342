// The executable on a fresh device: it starts, asks for consent, and leaves its
// files behind when it exits.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "tests/app/fernwick_run.hpp"

namespace app_tests {
namespace {

using ::testing::HasSubstr;

// Starts the executable on devices of their own and judges it from outside, by its exit code, its
// log and the files it leaves. Most tests use Run with a frame count, a script and extra options,
// while the blocked folder needs RunExactly to name its own data folder. Two tests count the
// newlines in the log, so one more line of output in those runs makes them fail.
TEST(FernwickStartUp, AHeadlessRunExitsCleanlyAndLeavesItsPreferences) {
    FernwickDevice device("HeadlessRun");
    const auto run = device.Run(120);
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(std::filesystem::exists(device.File("prefs.json")));
}

TEST(FernwickStartUp, AFirstStartShowsTheConsentNoticeDrawn) {
    FernwickDevice device("ConsentShown");
    // Nothing taps the accept button, so the notice is still open at frame 50 of 60.
    const auto run = device.Run(60, {}, {"--ui-dump", "50:" + device.File("consent.json").string(), "--screenshot",
                                         "50:" + device.File("consent.png").string()});
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(HasNode(device.ReadJson("consent.json"), "GdprPopupView/Content/acceptButton"));
    EXPECT_GT(DistinctColours(device.File("consent.png")), 8);
}

TEST(FernwickStartUp, BadOptionsAreRefusedWithoutStarting) {
    FernwickDevice device("BadOptions");
    // The three are a frame that is not a number, a capture without a file and a negative count.
    for (const std::string bad : {"--screenshot=frame:file.png", "--ui-dump=12", "--frames=-3"}) {
        const auto run = device.Run(1, {}, {bad});
        EXPECT_NE(run.exitCode, 0) << bad;
        EXPECT_FALSE(std::filesystem::exists(device.File("savegame.json"))) << bad;
    }
}

TEST(FernwickStartUp, AFrameToRecordThatTheRunNeverDrawsFailsTheRunWithOneLineEach) {
    FernwickDevice device("FrameNeverDrawn");
    const auto drawn = device.File("drawn.json");
    // Frames count from 1, so in a run of three, frame 3 is the last one drawn, 100 comes too late
    // and 0 never exists.
    const auto run = device.Run(3, {}, {"--ui-dump", "3:" + drawn.string(), "--ui-dump", "100:late.json",
                                        "--screenshot", "0:early.png"});
    EXPECT_EQ(run.exitCode, 1) << run.log;
    // The capture that could be taken is still written, although the run as a whole fails.
    EXPECT_TRUE(std::filesystem::exists(drawn));
    EXPECT_THAT(run.log, HasSubstr("Frame 100 of --ui-dump 100:late.json was never reached: the run drew frames 1 to 3"));
    EXPECT_THAT(run.log, HasSubstr("Frame 0 of --screenshot 0:early.png was never reached"));
    EXPECT_EQ(std::count(run.log.begin(), run.log.end(), '\n'), 2) << run.log;
}

TEST(FernwickStartUp, ADataFolderThatCannotBeMadeIsReportedOnce) {
    FernwickDevice device("DataFolderBlocked");
    // A plain file as the parent makes creating the folder fail whatever rights the user has. The
    // temporary stream closes at the end of this statement, so the file is in place before the run
    // starts.
    std::ofstream(device.File("blocker")) << "a file where a folder should be";
    const auto run = device.RunExactly({"--headless", "--frames", "1", "--data-dir", device.File("blocker/data").string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.log, HasSubstr("Cannot create the data folder " + device.File("blocker/data").string()));
    EXPECT_EQ(std::count(run.log.begin(), run.log.end(), '\n'), 1) << run.log;
}

}  // namespace
}  // namespace app_tests
