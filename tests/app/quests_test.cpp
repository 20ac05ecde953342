// Quests on the real executable: from a save at the unlock level, one chain
// finishes a quest, the quest button opens the quests, and the claim pays its spins
// and puts a cooling-down quest in the slot, all of it in the save file.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/app/fernwick_run.hpp"

namespace app_tests {
namespace {

constexpr int KQuestId = 4;  // "Make 15 chains"

// Level 6 with every tutorial done but the quests', low elements only (nothing the
// goal collects), three level-1 elements in the bottom row, and one quest a chain
// short of its target.
void PrepareSave(const FernwickDevice& device) {
    nlohmann::json rows = nlohmann::json::array();
    for (int y = 0; y < 5; ++y) {
        nlohmann::json elements = nlohmann::json::array();
        for (int x = 0; x < 5; ++x) elements.push_back(y == 0 ? (x < 3 ? 1 : 2) : 1 + (x + y) % 2);
        rows.push_back({{"Elements", elements}});
    }
    const nlohmann::json save = {
        {"Version", 4},
        {"Board", {{"Rows", rows}}},
        {"Tutorial",
         {{"ConnectTutorial", 0}, {"OrganizeBoosterTutorial", 0}, {"WallpapersTutorial", 0}, {"UpgradeTutorial", 0},
          {"EvolveBoosterTutorial", 0}, {"CombineBoosterTutorial", 0}, {"SwapBoosterTutorial", 0},
          {"SlotsTutorial", 0}, {"QuestsTutorial", 1}}},
        {"Progress", {{"Level", 6}, {"HighestUnlockedLevel", 6}, {"TargetProgress", 0}}},
        {"Slots", {{"Spins", 10}, {"UsedSpins", 0}, {"SlotColumnPositions", {0, 0, 0}}, {"OfflineSpins", 0},
                   {"SpinTimerStartTime", "2026-01-01T00:00:00Z"}}},
        {"_quests", {{"ActiveQuests", {{{"Id", KQuestId}, {"Progress", 14}, {"ClaimedDateTime", "0001-01-01T00:00:00+00:00"}}}}}},
    };
    std::ofstream(device.File("savegame.json")) << save.dump();
    std::ofstream(device.File("prefs.json")) << R"({"GdprConsentProvided": 1})";
}

TEST(FernwickQuests, AChainFinishesAQuestAndItsClaimPaysAndCoolsTheSlotDown) {
    FernwickDevice device("QuestsClaim");
    PrepareSave(device);
    // The quests tutorial points at the button first: opening the quests ends it and
    // frees the board.
    const std::string script = "220 tap WelcomeScreenView/playButton\n"
                               "460 tap MapLevelView_6/button\n"
                               "800 tap questsButton\n"
                               "860 tap QuestsPopupView/Content/closeButton\n"
                               "920 down ElementView_0_0/elementSprite\n"
                               "923 move ElementView_1_0/elementSprite\n"
                               "926 move ElementView_2_0/elementSprite\n"
                               "929 up ElementView_2_0/elementSprite\n"
                               "1000 tap questsButton\n"
                               "1070 tap QuestsPopupView/Content/QuestElementView_0/unlocked/claimButton\n";
    const auto run = device.Run(1200, script,
                                {"--ui-dump", "1060:" + device.File("quests.json").string(), "--screenshot",
                                 "1060:" + device.File("quests.png").string()});
    ASSERT_EQ(run.exitCode, 0) << run.log;

    const auto dump = device.ReadJson("quests.json");
    EXPECT_EQ(TextsOf(dump, "QuestElementView_0/unlocked/progressBar/progressText"), std::vector<std::string>{"15/15"});
    EXPECT_GT(DistinctColours(device.File("quests.png")), 8);

    const auto saved = device.ReadJson("savegame.json");
    EXPECT_EQ(saved["Slots"]["Spins"], 12) << "the quest's two spins";
    const auto& quests = saved["_quests"]["ActiveQuests"];
    ASSERT_EQ(quests.size(), 3u) << "topped up to three";
    EXPECT_NE(quests[0]["Id"], KQuestId);
    EXPECT_EQ(quests[0]["Progress"], 0);
    EXPECT_NE(quests[0]["ClaimedDateTime"], "0001-01-01T00:00:00+00:00") << "the new quest cools down";
    EXPECT_EQ(saved["Tutorial"]["QuestsTutorial"], 0) << "the first opening ends the quests tutorial";
}

}  // namespace
}  // namespace app_tests
