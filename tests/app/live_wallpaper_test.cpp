// The live wallpaper on the real executable: started with --live-wallpaper it shows
// the chapter the game chose, from the shared data folder, and nothing of the game.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/app/fernwick_run.hpp"

namespace app_tests {
namespace {

std::vector<std::string> Capture(const FernwickDevice& device, int frame) {
    const auto at = std::to_string(frame) + ":";
    return {"--live-wallpaper", "--ui-dump", at + device.File("wallpaper.json").string(), "--screenshot",
            at + device.File("wallpaper.png").string()};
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
    std::ifstream settings(device.File("wallpaperSettings.dat"));
    int chapter = -1;
    settings >> chapter;
    EXPECT_EQ(chapter, 0);
}

}  // namespace
}  // namespace app_tests
