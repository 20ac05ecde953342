// Each booster on the real executable, from a save prepared at the booster's unlock
// level: the player goes from the welcome screen to the level, buys the booster in
// its popup (or uses one received before), uses it on the board, and the save file
// afterwards holds the spent stock, the changed board and the finished tutorial. A
// screenshot in the middle of each effect shows it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/app/fernwick_run.hpp"

namespace app_tests {
namespace {

// Frames of a session from the welcome screen, at 60 frames a second.
constexpr int KPressPlay = 200;
// Each wait leaves room for the screen before it to settle: 240 frames after the play tap is four
// seconds at 60 frames a second.
constexpr int KPressLevel = 440;
// A level is up 320 frames after its map marker is tapped, and the return visit in the Evolve-left
// test counts on the same 320.
constexpr int KLevelShown = 760;
constexpr int KTapBooster = 800;
// Dumps and shots of the popup are taken at this frame less 5, so they see it before the tap
// changes it. Tests that own the booster already have no popup, and the swap test spends this
// frame on its first element instead.
constexpr int KTapBuy = 860;
// The booster is spent 100 frames after the buy tap, and shots 5 frames earlier serve as the
// picture without the effect.
constexpr int KUse = 960;
// This leaves 540 frames after the use for the effect to play out and the save to be written.
// Tests with a longer script pass their own length.
constexpr int KSessionEnd = 1500;

// What a tutorial's field in the save holds once it is over. Prepare writes the same 0 for the
// connect tutorial, while the last test writes 3 for a step still in progress.
constexpr int KFinished = 0;

// Columns of levels 1 and 2 taking turns.
nlohmann::json StripedBoard() {
    // Five equal rows of 1, 2, 1, 2, 1 hold fifteen level-1 and ten level-2 elements, a sum of 35.
    // The expected sums, the sorted board and the combine result below are all worked out from
    // these counts, so changing the pattern means changing them too.
    nlohmann::json rows = nlohmann::json::array();
    for (int y = 0; y < 5; ++y) rows.push_back({{"Elements", {1, 2, 1, 2, 1}}});
    return {{"Rows", rows}};
}

// A player past the connect tutorial at `level`, consent given.
void Prepare(const FernwickDevice& device, int level, int coins, const nlohmann::json& boosters) {
    // The board goes into the save ready-made, so the level opens on known elements and the
    // results can be given as exact numbers.
    const nlohmann::json save{{"Version", 4},
                              {"Board", StripedBoard()},
                              {"Tutorial", {{"ConnectTutorial", 0}}},
                              {"Progress", {{"Level", level}, {"HighestUnlockedLevel", level}}},
                              {"Resources", {{"Coins", coins}}},
                              {"Inventory", {{"Boosters", boosters}}}};
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the executable starts.
    std::ofstream(device.File("savegame.json")) << save.dump();
    std::ofstream(device.File("prefs.json")) << R"({"GdprConsentProvided": 1})";
}

// Every line ends in a newline, so callers can append their own actions directly.
std::string ToTheLevel(int level) {
    std::ostringstream script;
    script << KPressPlay << " tap WelcomeScreenView/playButton\n"
           << KPressLevel << " tap MapLevelView_" << level << "/button\n";
    return script.str();
}

// x counts columns and y counts rows from the bottom, so (0, 0) is the bottom left element and (1,
// 4) the second one of the top row.
std::string Cell(int x, int y) { return "ElementView_" + std::to_string(x) + "_" + std::to_string(y) + "/elementSprite"; }

// Each pair becomes four arguments, for 760 and "evolve-unlocked" a UI dump to "760:" plus the
// .json path and a screenshot to "760:" plus the .png path. Both land in the device's data folder,
// where ReadJson and File find them by name.
std::vector<std::string> Shots(const FernwickDevice& device, std::initializer_list<std::pair<int, std::string>> shots) {
    std::vector<std::string> options;
    for (const auto& [frame, name] : shots) {
        const std::string at = std::to_string(frame) + ":";
        options.insert(options.end(), {"--ui-dump", at + device.File(name + ".json").string(), "--screenshot",
                                       at + device.File(name + ".png").string()});
    }
    return options;
}

// Types as the tests use them are 0 Organize, 1 Evolve, 2 Swap and 3 Combine. The save must hold
// the Boosters list, because indexing a const json requires the key to exist.
int Stock(const nlohmann::json& save, int type) {
    for (const auto& record : save["Inventory"]["Boosters"])
        if (record["Type"] == type) return record["Amount"];
    // No record at all differs from a spent one, so expecting 0 also proves that the save kept a
    // record of the type.
    return -1;
}

// Levels of the saved board, the top row first.
std::vector<std::vector<int>> SavedRows(const nlohmann::json& save) {
    std::vector<std::vector<int>> rows;
    // The file stores the bottom row first, so element (x, y) ends up at [4 - y][x]: (0, 0) is
    // rows[4][0] and (1, 4) is rows[0][1].
    for (int y = 4; y >= 0; --y) rows.push_back(save["Board"]["Rows"][y]["Elements"].get<std::vector<int>>());
    return rows;
}

// The sum ignores where elements lie, which suits Evolve: the test need not know which elements
// were raised, only by how much in total.
int Sum(const std::vector<std::vector<int>>& rows) {
    int sum = 0;
    for (const auto& row : rows)
        for (int level : row) sum += level;
    return sum;
}

// An exit code of 0 is not enough, as the log must also be free of skipped script actions and
// errors. These are EXPECTs, so the test goes on and its later checks still report.
void ExpectCleanRun(const FernwickRun& run) {
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(run.log.find("action skipped"), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("[error]"), std::string::npos) << run.log;
}

std::string PriceIn(const nlohmann::json& dump) {
    const auto texts = TextsOf(dump, "BuyBoosterPopupView/Content/buyButton/boosterPrice");
    // Without the popup the price comes back empty, so the caller's comparison fails with a
    // readable message instead of reading past the list.
    return texts.empty() ? "" : texts.front();
}

TEST(FernwickBoosters, EvolveIsTakenFreeAtItsLevelAndItsButterfliesRaiseFiveElements) {
    FernwickDevice device("BoosterEvolve");
    // With no coins and no stock, the booster can only come from the free offer.
    Prepare(device, 3, 0, nlohmann::json::array());
    std::ostringstream script;
    script << ToTheLevel(3) << KTapBooster << " tap BoosterView_Evolve\n"
           << KTapBuy << " tap buyButton\n"
           << KUse << " tap useButton\n";
    const auto run = device.Run(KSessionEnd, script.str(),
                                Shots(device, {{KLevelShown, "evolve-unlocked"}, {KTapBuy - 5, "evolve-popup"},
                                               {KUse + 80, "evolve-butterflies"}}));
    ExpectCleanRun(run);

    EXPECT_TRUE(HasNode(device.ReadJson("evolve-unlocked.json"), "BoosterView_Evolve/tutorialArrow"));
    const auto popup = device.ReadJson("evolve-popup.json");
    EXPECT_EQ(PriceIn(popup), "FREE");
    EXPECT_FALSE(HasNode(popup, "BuyBoosterPopupView/Content/closeButton")) << "the tutorial asks to take it";
    const auto butterflies = device.File("evolve-butterflies.png");
    EXPECT_GT(DistinctColours(butterflies), 8);
    // The picture from before the use is the baseline, so pink already on the screen does not
    // count. PixelsNear samples one pixel in four, which makes 20 samples roughly 80 pixels.
    EXPECT_GT(PixelsNear(butterflies, 0xFF9ED2, 90), PixelsNear(device.File("evolve-unlocked.png"), 0xFF9ED2, 90) + 20);

    const auto save = device.ReadJson("savegame.json");
    EXPECT_EQ(Stock(save, 1), 0);
    EXPECT_EQ(save["Tutorial"]["EvolveBoosterTutorial"], KFinished);
    // The striped board sums to 5 * 7 = 35, and five raises of one level make 40.
    EXPECT_EQ(Sum(SavedRows(save)), 5 * (3 * 1 + 2 * 2) + 5) << "five elements one level higher";
}

TEST(FernwickBoosters, OrganizeIsBoughtForCoinsInItsShopStepAndSortsTheBoardUnderTheWave) {
    FernwickDevice device("BoosterOrganize");
    Prepare(device, 10, 500, nlohmann::json::array());
    std::ostringstream script;
    script << ToTheLevel(10) << KTapBooster << " tap BoosterView_Organize\n"
           << KTapBuy << " tap buyButton\n"
           << KUse << " tap useButton\n";
    const auto run = device.Run(
        KSessionEnd, script.str(),
        Shots(device, {{KTapBuy - 5, "organize-popup"}, {KUse - 5, "organize-selected"}, {KUse + 40, "organize-wave"}}));
    ExpectCleanRun(run);

    // The dump gives the label's raw text, so the coin's sprite tag stands in front of the number.
    EXPECT_EQ(PriceIn(device.ReadJson("organize-popup.json")), "<sprite index=0>300");
    EXPECT_TRUE(HasNode(device.ReadJson("organize-selected.json"), "BoosterUseOverlayView/explanationPanel/useButton"));
    const auto wave = device.File("organize-wave.png");
    EXPECT_GT(DistinctColours(wave), 8);
    EXPECT_GT(PixelsNear(wave, 0x7FD3FF, 90), PixelsNear(device.File("organize-selected.png"), 0x7FD3FF, 90) + 200);

    const auto save = device.ReadJson("savegame.json");
    EXPECT_EQ(Stock(save, 0), 0);
    EXPECT_EQ(save["Tutorial"]["OrganizeBoosterTutorial"], KFinished);
    // 500 coins less the price of 300.
    EXPECT_EQ(save["Resources"]["Coins"], 200);
    // Sorting keeps the counts: fifteen level-1 elements fill the three upper rows and ten level-2
    // elements the two lower ones.
    const std::vector<std::vector<int>> sorted{
        {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}, {2, 2, 2, 2, 2}};
    EXPECT_EQ(SavedRows(save), sorted);
}

TEST(FernwickBoosters, AReceivedSwapIsUsedOnTwoTappedElements) {
    FernwickDevice device("BoosterSwap");
    // One Swap in stock means that tapping the booster selects it at once, with no popup and no
    // coins needed.
    Prepare(device, 5, 0, nlohmann::json::array({{{"Type", 2}, {"Amount", 1}}}));
    std::ostringstream script;
    script << ToTheLevel(5) << KTapBooster << " tap BoosterView_Swap\n"
           << KTapBuy << " tap " << Cell(0, 0) << "\n"
           << KTapBuy + 10 << " tap " << Cell(1, 4) << "\n";
    const auto run = device.Run(KSessionEnd, script.str(), Shots(device, {{KTapBooster + 20, "swap-selected"},
                                                                          {KTapBuy + 20, "swap-moving"}}));
    ExpectCleanRun(run);
    EXPECT_EQ(TextsOf(device.ReadJson("swap-selected.json"), "BoosterView_Swap/amountBg/amountText"),
              std::vector<std::string>{"1"});
    EXPECT_FALSE(HasNode(device.ReadJson("swap-selected.json"), "useButton")) << "Swap acts on tapped elements";
    EXPECT_GT(DistinctColours(device.File("swap-moving.png")), 8);

    const auto save = device.ReadJson("savegame.json");
    EXPECT_EQ(Stock(save, 2), 0);
    EXPECT_EQ(save["Tutorial"]["SwapBoosterTutorial"], KFinished);
    const auto rows = SavedRows(save);
    // Columns alternate, so (0, 0) began at level 1 and (1, 4) at level 2. Their exchange shows at
    // both ends.
    EXPECT_EQ(rows[4][0], 2) << "the level-2 element of (1, 4) is in (0, 0)";
    EXPECT_EQ(rows[0][1], 1);
}

TEST(FernwickBoosters, CombineIsTakenFreeAtItsLevelAndMergesEveryElementOfTheTappedLevel) {
    FernwickDevice device("BoosterCombine");
    Prepare(device, 7, 0, nlohmann::json::array());
    std::ostringstream script;
    script << ToTheLevel(7) << KTapBooster << " tap BoosterView_Combine\n"
           << KTapBuy << " tap buyButton\n"
           << KUse << " tap " << Cell(0, 0) << "\n";
    const auto run = device.Run(KSessionEnd, script.str(),
                                Shots(device, {{KUse - 5, "combine-selected"}, {KUse + 10, "combine-lightning"}}));
    ExpectCleanRun(run);
    const auto lightning = device.File("combine-lightning.png");
    EXPECT_GT(DistinctColours(lightning), 8);
    EXPECT_GT(PixelsNear(lightning, 0xFFE45C, 90), PixelsNear(device.File("combine-selected.png"), 0xFFE45C, 90) + 100);

    const auto save = device.ReadJson("savegame.json");
    EXPECT_EQ(Stock(save, 3), 0);
    EXPECT_EQ(save["Tutorial"]["CombineBoosterTutorial"], KFinished);
    // Only the tapped cell is checked, since that is where the merged element stays.
    EXPECT_EQ(SavedRows(save)[4][0], 4) << "fifteen level-1 elements make one of level 4";
}

TEST(FernwickBoosters, LeavingForTheMapInTheMiddleOfAnEvolveLeavesTheBoardFreeForTheNextVisit) {
    FernwickDevice device("BoosterEvolveLeft");
    Prepare(device, 3, 0, nlohmann::json::array({{{"Type", 1}, {"Amount", 2}}}));
    // The leaving tap comes at frame 990, while the first Evolve test still photographs
    // butterflies 80 frames after the use, so it interrupts the effect.
    constexpr int KLeave = KUse + 30;
    constexpr int KBackToTheLevel = KLeave + 400;
    constexpr int KShownAgain = KBackToTheLevel + 320;
    constexpr int KUseAgain = KShownAgain + 60;
    std::ostringstream script;
    script << ToTheLevel(3) << KTapBooster << " tap BoosterView_Evolve\n"
           << KUse << " tap useButton\n"
           << KLeave << " tap HudView/safeArea/mapButton\n"
           << KBackToTheLevel << " tap MapLevelView_3/button\n"
           << KShownAgain << " tap BoosterView_Evolve\n"
           << KUseAgain << " tap useButton\n";
    // The second use falls at 960 + 30 + 400 + 320 + 60 = 1770, past KSessionEnd, so this run
    // lasts until frame 2370.
    const auto run = device.Run(KUseAgain + 600, script.str(),
                                Shots(device, {{KBackToTheLevel - 5, "evolve-left"}, {KShownAgain - 5, "evolve-again"}}));
    ExpectCleanRun(run);
    EXPECT_TRUE(HasNode(device.ReadJson("evolve-left.json"), "MapLevelView_3/button")) << "on the map";
    EXPECT_TRUE(HasNode(device.ReadJson("evolve-again.json"), "BoosterView_Evolve"));

    // Both uses reached the file whole: the first one's raise survived the leaving,
    // and the board of the second visit took the second use.
    const auto save = device.ReadJson("savegame.json");
    EXPECT_EQ(Stock(save, 1), 0);
    // 35 to begin with and five raises from each of two uses make 45.
    EXPECT_EQ(Sum(SavedRows(save)), 5 * (3 * 1 + 2 * 2) + 10);
}

TEST(FernwickBoosters, APlayerShortOfCoinsIsSentToTheShopAndMayStillCloseThePopupInTheOrganizeTutorial) {
    FernwickDevice device("BoosterShortOfCoins");
    // 100 coins do not cover the price of 300 that the Organize test reads.
    Prepare(device, 11, 100, nlohmann::json::array());
    constexpr int KInTheShop = KTapBuy + 90;
    constexpr int KCloseTheShop = KInTheShop + 10;
    constexpr int KClosePopup = KCloseTheShop + 100;
    std::ostringstream script;
    script << ToTheLevel(11) << KTapBooster << " tap BoosterView_Organize\n"
           << KTapBuy << " tap buyButton\n"
           << KCloseTheShop << " tap ShopView/Content/header/closeButton\n"
           << KClosePopup << " tap BuyBoosterPopupView/Content/closeButton\n";
    // The save's Organize tutorial is at its in-progress step.
    auto save = device.ReadJson("savegame.json");
    // Prepare has no parameter for this field, so its save is read back, changed and written
    // again, which must happen before the run starts.
    save["Tutorial"]["OrganizeBoosterTutorial"] = 3;
    std::ofstream(device.File("savegame.json")) << save.dump();
    const auto run = device.Run(KClosePopup + 100, script.str(),
                                Shots(device, {{KInTheShop, "short-shop"}, {KClosePopup - 5, "short-popup"},
                                               {KClosePopup + 90, "short-closed"}}));
    ExpectCleanRun(run);
    EXPECT_TRUE(HasNode(device.ReadJson("short-shop.json"), "ShopView/Content/header/closeButton")) << "the shop opened";
    const auto behind = device.ReadJson("short-popup.json");
    EXPECT_FALSE(HasNode(behind, "ShopView/Content/header/closeButton"));
    EXPECT_TRUE(HasNode(behind, "BuyBoosterPopupView/Content/closeButton")) << "the popup waited behind the shop";
    EXPECT_FALSE(HasNode(device.ReadJson("short-closed.json"), "BuyBoosterPopupView"));

    const auto saved = device.ReadJson("savegame.json");
    EXPECT_EQ(saved["Resources"]["Coins"], 100);
    // Prepare wrote no booster records, so 0 rather than -1 shows that the run saved an Organize
    // record with nothing in it.
    EXPECT_EQ(Stock(saved, 0), 0);
}

}  // namespace
}  // namespace app_tests
