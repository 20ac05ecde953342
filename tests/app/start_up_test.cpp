// The executable on a fresh device: it starts, asks for consent, and leaves its
// files behind when it exits.
#include <gtest/gtest.h>

#include "tests/app/fernwick_run.hpp"

namespace app_tests {
namespace {

// No input is given, so the preferences must be written even though nobody answers the consent
// notice.
TEST(FernwickStartUp, AHeadlessRunExitsCleanlyAndLeavesItsPreferences) {
    FernwickDevice device("HeadlessRun");
    const auto run = device.Run(120);
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(std::filesystem::exists(device.File("prefs.json")));
}

TEST(FernwickStartUp, AFirstStartShowsTheConsentNoticeDrawn) {
    FernwickDevice device("ConsentShown");
    // Each capture option is a frame, a colon and a path; frame 50 lies within the 60 that are
    // run.
    const auto run = device.Run(60, {}, {"--ui-dump", "50:" + device.File("consent.json").string(), "--screenshot",
                                         "50:" + device.File("consent.png").string()});
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(HasNode(device.ReadJson("consent.json"), "GdprPopupView/Content/acceptButton"));
    EXPECT_GT(DistinctColours(device.File("consent.png")), 8);
}

TEST(FernwickStartUp, BadOptionsAreRefusedWithoutStarting) {
    FernwickDevice device("BadOptions");
    // The three fail differently: a frame that is no number, a dump without a path, and a negative
    // count that follows Run's own valid one.
    for (const std::string bad : {"--screenshot=frame:file.png", "--ui-dump=12", "--frames=-3"}) {
        const auto run = device.Run(1, {}, {bad});
        EXPECT_NE(run.exitCode, 0) << bad;
        // The device began with an empty folder, so a save here could only come from a refused
        // run.
        EXPECT_FALSE(std::filesystem::exists(device.File("savegame.json"))) << bad;
    }
}

}  // namespace
}  // namespace app_tests
