// A new player's first minutes on the real executable: consent, the welcome
// screen, the map, level 1 with its connect tutorial, the level-won panel and the
// start of level 2; then quitting and coming back.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/app/fernwick_run.hpp"
#include "tests/app/first_session.hpp"

namespace app_tests {
namespace {

// A moment after Next, while the level's coins fly from the panel to its counter.
constexpr int KCoinsFlying = KPressNext + 12;

// Each case plays the first session on a device of its own (cases run in parallel
// processes), so the session is checked in as few cases as need one.
class MainRoad : public ::testing::Test {
protected:
    void SetUp() override {
        firstSession = device.Run(KSessionEnd, FirstSession(),
                                  Capture(device, {{KConsentShown, "consent"},
                                                   {KWelcomeShown, "welcome"},
                                                   {KMapShown, "map"},
                                                   {KLevelShown, "level1"},
                                                   {KDiagonalShown, "diagonal"},
                                                   {KPanelShown, "won"},
                                                   {KCoinsFlying, "coins"},
                                                   {KNextLevelShown, "level2"}}));
    }

    FernwickDevice device{std::string("MainRoad") +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name()};
    FernwickRun firstSession;
};

TEST_F(MainRoad, TheFirstSessionGoesFromConsentToLevelTwo) {
    // It ends cleanly with every tap landing.
    EXPECT_EQ(firstSession.exitCode, 0) << firstSession.log;
    EXPECT_EQ(firstSession.log.find("action skipped"), std::string::npos) << firstSession.log;
    EXPECT_EQ(firstSession.log.find("[error]"), std::string::npos) << firstSession.log;

    // Every screen is drawn and shows what it should.
    const std::vector<std::pair<std::string, std::string>> screens{
        {"consent", "GdprPopupView/Content/acceptButton"},
        {"welcome", "WelcomeScreenView/playButton"},
        {"map", "MapLevelView_1/button"},
        {"level1", "GameplayHudView/targetProgressView/targetText"},
        {"won", "WinLevelView"},
        {"level2", "GameplayHudView/titleCanvasGroup/levelNameText"}};
    for (const auto& [screen, node] : screens) {
        EXPECT_TRUE(HasNode(device.ReadJson(screen + ".json"), node)) << screen << " lacks " << node;
        EXPECT_GT(DistinctColours(device.File(screen + ".png")), 8) << screen << " is blank";
    }
    EXPECT_EQ(TextsOf(device.ReadJson("level1.json"), "levelNameText"),
              std::vector<std::string>{"Level 1. First Sprout"});
    EXPECT_EQ(TextsOf(device.ReadJson("diagonal.json"), "targetText"), std::vector<std::string>{"4/5"});

    // Level 2 has started and is saved.
    EXPECT_EQ(TextsOf(device.ReadJson("level2.json"), "levelNameText"),
              std::vector<std::string>{"Level 2. Dewdrop Path"});
    const auto progress = device.ReadJson("savegame.json")["Progress"];
    EXPECT_EQ(progress["Level"], 2);
    EXPECT_EQ(progress["TargetProgress"], 0);
}

TEST_F(MainRoad, TheLevelsCoinsAreSeenFlyingOverThePanel) {
    const auto dump = device.ReadJson("coins.json");
    const auto& nodes = dump["nodes"];
    std::optional<size_t> panel;
    std::vector<size_t> coins;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const auto path = nodes[i]["path"].get<std::string>();
        if (path.ends_with("WinLevelView/levelRewardView/nextButton")) panel = i;
        if (!path.ends_with("ParticleAttractorItemView/spriteRenderer") || !nodes[i].value("active", false)) continue;
        coins.push_back(i);
        const auto& rect = nodes[i]["rect"];
        const float x = rect[0].get<float>() + rect[2].get<float>() / 2;
        const float y = rect[1].get<float>() + rect[3].get<float>() / 2;
        EXPECT_TRUE(x >= 0 && x <= 1080 && y >= 0 && y <= 1920) << "a coin off the screen at " << rect.dump();
    }
    ASSERT_TRUE(panel.has_value());
    ASSERT_FALSE(coins.empty());
    EXPECT_GT(coins.front(), *panel) << "the coins are painted under the panel";
}

TEST_F(MainRoad, ARestartContinuesWithoutAskingForConsentAgain) {
    const int map = 260;
    const auto run =
        device.Run(map + 10, "20 tap WelcomeScreenView/playButton\n", Capture(device, {{map, "restart-map"}}));
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const auto dump = device.ReadJson("restart-map.json");
    EXPECT_FALSE(HasNode(dump, "GdprPopupView/Content/acceptButton"));
    const auto* levelTwo = FindNode(dump, "MapLevelView_2/button");
    ASSERT_NE(levelTwo, nullptr);
    EXPECT_TRUE(levelTwo->value("interactable", false));
}

TEST(FernwickQuit, ClosingTheWindowMidLevelKeepsTheMergedChain) {
    FernwickDevice device("QuitMidLevel");
    const auto run =
        device.Run(100000, ToTheFirstLevel() + Chain(KFirstChain, TheRow()) + std::to_string(KSecondChain) + " quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const auto progress = device.ReadJson("savegame.json")["Progress"];
    EXPECT_EQ(progress["Level"], 1);
    EXPECT_EQ(progress["TargetProgress"], 4);  // the row's element and the three the diagonal board held
}

TEST(FernwickLeave, LeavingForTheMapAsTheTargetsAreCollectedKeepsTheirProgressAndNotThem) {
    FernwickDevice device("LeaveAsTargetsAreCollected");
    // The diagonal board's three level-3 elements are collected (their 0.15 s wait
    // runs) when the map button takes the player away.
    constexpr int KLeave = 834;
    const auto left = device.Run(KLeave + 240, ToTheFirstLevel() + Chain(KFirstChain, TheRow()) +
                                                   std::to_string(KLeave) + " tap HudView/safeArea/mapButton\n");
    ASSERT_EQ(left.exitCode, 0) << left.log;
    const auto saved = device.ReadJson("savegame.json");
    EXPECT_EQ(saved["Progress"]["TargetProgress"], 4);
    EXPECT_EQ(saved["Board"]["Rows"][0]["Elements"], nlohmann::json::parse("[0, 2, 1, 2, 0]"));
    EXPECT_EQ(saved["Board"]["Rows"][1]["Elements"], nlohmann::json::parse("[1, 1, 0, 1, 1]"));

    // Back in the level, the goal still waits for the diagonal chain.
    constexpr int KLevelShownAgain = 610;
    constexpr int KChainAgain = 620;
    constexpr int KWonAgain = 990;
    const auto back = device.Run(KWonAgain + 10,
                                 "20 tap WelcomeScreenView/playButton\n280 tap MapLevelView_1/button\n" +
                                     Chain(KChainAgain, TheDiagonal()),
                                 Capture(device, {{KLevelShownAgain, "again"}, {KWonAgain, "won-again"}}));
    ASSERT_EQ(back.exitCode, 0) << back.log;
    const auto again = device.ReadJson("again.json");
    EXPECT_EQ(TextsOf(again, "targetText"), std::vector<std::string>{"4/5"});
    EXPECT_FALSE(HasNode(again, "WinLevelView"));
    EXPECT_TRUE(HasNode(device.ReadJson("won-again.json"), "WinLevelView"));
}

}  // namespace
}  // namespace app_tests
