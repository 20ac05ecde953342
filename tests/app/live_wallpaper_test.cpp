// The live wallpaper on the real executable: started with --live-wallpaper it shows
// the chapter the game chose, from the shared data folder, and nothing of the game;
// installing a chapter's live wallpaper in the album chooses it.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/text_file.hpp"
#include "tests/app/album_visit.hpp"
#include "tests/app/fernwick_run.hpp"

namespace app_tests {
namespace {

std::vector<std::string> Capture(const FernwickDevice& device, int frame) {
    const auto at = std::to_string(frame) + ":";
    return {"--live-wallpaper", "--ui-dump", at + device.File("wallpaper.json").string(), "--screenshot",
            at + device.File("wallpaper.png").string()};
}

// The chapter in the settings file the game and the wallpaper share, -1 when none.
int ChosenChapter(const FernwickDevice& device) {
    std::ifstream settings(device.File("wallpaperSettings.dat"));
    int chapter = -1;
    settings >> chapter;
    return chapter;
}

TEST(FernwickLiveWallpaper, ShowsTheChapterTheGameChose) {
    FernwickDevice device("LiveWallpaperChapter");
    std::ofstream(device.File("wallpaperSettings.dat")) << "2\n";
    const auto run = device.Run(40, {}, Capture(device, 30));
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const auto dump = device.ReadJson("wallpaper.json");
    EXPECT_TRUE(HasNode(dump, "Wallpapers/LiveWallpaperView_2"));
    EXPECT_FALSE(HasNode(dump, "GdprPopupView")) << "no consent is asked of a wallpaper";
    EXPECT_GT(DistinctColours(device.File("wallpaper.png")), 8);
    EXPECT_FALSE(std::filesystem::exists(device.File("savegame.json"))) << "the game itself never starts";
}

TEST(FernwickLiveWallpaper, AFreshDeviceShowsTheWelcomeWallpaper) {
    FernwickDevice device("LiveWallpaperFresh");
    const auto run = device.Run(40, {}, Capture(device, 30));
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(HasNode(device.ReadJson("wallpaper.json"), "Wallpapers/LiveWallpaperView_0"));
    EXPECT_EQ(ChosenChapter(device), 0);
}

constexpr int KChapter = 1;

// A player who has won chapter 1's last level and found its live wallpaper in a
// chest, consent given and every tutorial done.
void PrepareChapterWon(const FernwickDevice& device) {
    nlohmann::json tutorials;
    for (const char* tutorial : {"ConnectTutorial", "OrganizeBoosterTutorial", "WallpapersTutorial", "UpgradeTutorial",
                                 "EvolveBoosterTutorial", "CombineBoosterTutorial", "SwapBoosterTutorial",
                                 "SlotsTutorial", "QuestsTutorial"})
        tutorials[tutorial] = 0;
    const nlohmann::json collected = {{{"Chapter", 0}, {"LevelIndex", -1}, {"Amount", 1}},
                                      {{"Chapter", KChapter}, {"LevelIndex", -1}, {"Amount", 1}}};
    const nlohmann::json save{
        {"Version", 4},
        {"Tutorial", tutorials},
        {"Progress", {{"Level", 8}, {"HighestUnlockedLevel", 8}}},
        {"Collection", {{"HighestDiscoveredElementTier", 1}, {"CollectedWallpapers", collected}}}};
    std::ofstream(device.File("savegame.json")) << save.dump();
    std::ofstream(device.File("prefs.json")) << R"({"GdprConsentProvided": 1})";
}

// Two strokes bring chapter 1's last row, its live wallpaper's slot, into view.
std::string InstallTheChaptersLiveWallpaper() {
    return ToTheWallpapersTab() + DragUp(440, 1800, 800) + DragUp(470, 1800, 800) + TapWallpaperSlot(500, KChapter, 0);
}

TEST(FernwickLiveWallpaper, InstallingAChaptersLiveWallpaperInTheAlbumShowsThatChapterInTheWallpaper) {
    FernwickDevice device("LiveWallpaperInstalled");
    PrepareChapterWon(device);
    const auto game = device.Run(520, InstallTheChaptersLiveWallpaper());
    ASSERT_EQ(game.exitCode, 0) << game.log;
    EXPECT_EQ(game.log.find("action skipped"), std::string::npos) << game.log;
    EXPECT_EQ(game.log.find("[error]"), std::string::npos) << game.log;
    EXPECT_NE(game.log.find("Live wallpaper service start requested"), std::string::npos) << game.log;
    EXPECT_EQ(ChosenChapter(device), KChapter);

    // As the device's wallpaper service would start it, beside the game on its data folder.
    const auto save = engine::platform::ReadTextFile(device.File("savegame.json"));
    const auto prefs = engine::platform::ReadTextFile(device.File("prefs.json"));
    const auto wallpaper = device.Run(40, {}, Capture(device, 30));
    ASSERT_EQ(wallpaper.exitCode, 0) << wallpaper.log;
    EXPECT_EQ(wallpaper.log.find("[error]"), std::string::npos) << wallpaper.log;
    EXPECT_TRUE(HasNode(device.ReadJson("wallpaper.json"), "Wallpapers/LiveWallpaperView_" + std::to_string(KChapter)));
    EXPECT_GT(DistinctColours(device.File("wallpaper.png")), 8);
    EXPECT_EQ(engine::platform::ReadTextFile(device.File("savegame.json")), save) << "the game's progress is its own";
    EXPECT_EQ(engine::platform::ReadTextFile(device.File("prefs.json")), prefs);
}

}  // namespace
}  // namespace app_tests
