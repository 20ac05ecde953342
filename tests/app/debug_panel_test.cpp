// The debug panel on the real executable of a debug build: input-script debug lines
// open it and use its options, the screenshot shows it over the level, and a thrown
// test exception ends the run through the program's own error handling.
#include <gtest/gtest.h>

#include "tests/app/fernwick_run.hpp"

#if defined(FERNWICK_DEBUG_TOOLS)

namespace app_tests {
namespace {

constexpr int KInLevel = 760;
constexpr int KShot = 800;
constexpr int KEnd = 830;

std::string ToTheFirstLevel() {
    return "60 tap acceptButton\n220 tap WelcomeScreenView/playButton\n480 tap MapLevelView_1/button\n";
}

TEST(FernwickDebugPanel, ScriptLinesOpenThePanelAndItsOptionsChangeTheGame) {
    FernwickDevice device("DebugPanelOptions");
    const std::string at = std::to_string(KInLevel);
    const auto run = device.Run(KEnd,
                                ToTheFirstLevel() + at + " debug panel\n" + at + " debug GimmeMoney\n" + at +
                                    " debug NextLevel\n" + at + " debug TimeScale 0.5\n" + at + " debug NoSuchOption\n",
                                {"--screenshot", std::to_string(KShot) + ":" + device.File("panel.png").string()});
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const auto saved = device.ReadJson("savegame.json");
    EXPECT_EQ(saved.at("Resources").at("Coins").get<int>(), 10000);
    EXPECT_EQ(saved.at("Progress").at("Level").get<int>(), 2);
    EXPECT_NE(run.log.find("No debug option does \"NoSuchOption\""), std::string::npos) << run.log;
    // The panel's title bar, in Dear ImGui's dark style, over the level.
    EXPECT_GT(PixelsNear(device.File("panel.png"), 0x294A7A, 24), 500);
}

TEST(FernwickDebugPanel, ATestExceptionEndsTheRunThroughTheErrorHandler) {
    FernwickDevice device("DebugPanelThrow");
    const auto run = device.Run(KEnd, "60 tap acceptButton\n200 debug ThrowNormal\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.log.find("Test Exception"), std::string::npos) << run.log;
}

}  // namespace
}  // namespace app_tests

#endif
