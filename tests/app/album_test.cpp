// The album on the real executable, from a save prepared at the wallpapers' unlock
// level: the level's start unlocks the wallpapers, the HUD's map button and the
// map's album button lead to the album, whose tutorial opens the free chest; in a
// later session a wallpaper the chest gave is installed, and the device's wallpaper
// on disk is that wallpaper's picture.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/assets/art_kit.hpp"
#include "tests/app/album_visit.hpp"
#include "tests/app/fernwick_run.hpp"

namespace app_tests {
namespace {

constexpr int KConsentTaken = 100;
constexpr int KPressPlay = 20;
constexpr int KPressLevel = 280;
constexpr int KPressMap = 520;
constexpr int KPressAlbum = 660;
constexpr int KAlbumShown = 800;
constexpr int KFirstTutorialTap = 820;
constexpr int KSecondTutorialTap = 880;
constexpr int KChestShown = 940;
constexpr int KOpenChest = 960;
constexpr int KCardsLanded = 1120;
constexpr int KCloseChest = 1140;
constexpr int KChestSessionEnd = 1220;

// A player at the start of level 4, where the wallpapers unlock, past the connect
// tutorial and the boosters', with a board to play and tier 1 in the album.
void PrepareUnlockLevel(const FernwickDevice& device) {
    auto save = device.ReadJson("savegame.json");
    for (auto& [name, state] : save["Tutorial"].items()) state = 0;
    for (const char* locked : {"WallpapersTutorial", "SlotsTutorial", "QuestsTutorial"}) save["Tutorial"][locked] = 1;
    save["Progress"] = {{"Level", 4}, {"HighestUnlockedLevel", 4}, {"TargetProgress", 0}};
    save["Collection"]["HighestDiscoveredElementTier"] = 1;
    save["Board"] = PlayableBoard();
    std::ofstream(device.File("savegame.json")) << save.dump();
}

std::string ChestSession() {
    std::ostringstream script;
    script << KPressPlay << " tap WelcomeScreenView/playButton\n"
           << KPressLevel << " tap MapLevelView_4/button\n"
           << KPressMap << " tap mapButton\n"
           << KPressAlbum << " tap albumButton\n"
           << KFirstTutorialTap << " tap wallpaperTutorialOverlayView/continueButton\n"
           << KSecondTutorialTap << " tap wallpaperTutorialOverlayView/continueButton\n"
           << KOpenChest << " tap ReceiveChestPopupView/closeButton\n"
           << KCloseChest << " tap ReceiveChestPopupView/closeButton\n";
    return script.str();
}

// The first level wallpaper of chapter 1 the chest gave, as its level index.
int FirstLevelWallpaper(const nlohmann::json& save) {
    for (const auto& wallpaper : save["Collection"]["CollectedWallpapers"])
        if (wallpaper["Chapter"] == 1 && wallpaper["LevelIndex"].get<int>() >= 0) return wallpaper["LevelIndex"];
    return -1;
}

// From the welcome screen to the map and the album, where the chapters' containers
// are dragged up into view and the slot of chapter 1's level wallpaper `levelIndex`
// is tapped; its picture loads and goes to the device.
std::string InstallSession(int levelIndex) {
    return ToTheWallpapersTab() + DragUp(440, 1700, 1100) + TapWallpaperSlot(480, 1, levelIndex + 1);
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// How many pixels of the PNG differ from the picture by more than a rounding step.
int DifferentPixels(const std::filesystem::path& png, const engine::gfx::Bitmap& picture) {
    Surface loaded(IMG_Load(png.c_str()), SDL_FreeSurface);
    if (!loaded) return -1;
    Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba || rgba->w != picture.Width() || rgba->h != picture.Height()) return -1;
    int different = 0;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const uint32_t argb = picture.At(x, y);
            const int channels[3] = {static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
                                     static_cast<int>(argb & 0xFF)};
            for (int c = 0; c < 3; ++c) {
                if (std::abs(row[4 * x + c] - channels[c]) > 1) {
                    ++different;
                    break;
                }
            }
        }
    }
    return different;
}

TEST(FernwickAlbum, TheUnlockLevelLeadsToTheAlbumsFreeChestAndAWallpaperItGaveIsInstalled) {
    FernwickDevice device("Album");
    ASSERT_EQ(device.Run(KConsentTaken, "60 tap acceptButton\n").exitCode, 0);
    PrepareUnlockLevel(device);

    std::vector<std::string> shots{
        "--screenshot", std::to_string(KAlbumShown) + ":" + device.File("album.png").string(),
        "--ui-dump",    std::to_string(KAlbumShown) + ":" + device.File("album.json").string(),
        "--screenshot", std::to_string(KChestShown) + ":" + device.File("chest.png").string(),
        "--ui-dump",    std::to_string(KCardsLanded) + ":" + device.File("cards.json").string(),
        "--screenshot", std::to_string(KCardsLanded) + ":" + device.File("cards.png").string()};
    const auto chest = device.Run(KChestSessionEnd, ChestSession(), shots);
    ASSERT_EQ(chest.exitCode, 0) << chest.log;
    EXPECT_EQ(chest.log.find("action skipped"), std::string::npos) << chest.log;
    EXPECT_EQ(chest.log.find("[error]"), std::string::npos) << chest.log;

    EXPECT_TRUE(HasNode(device.ReadJson("album.json"), "wallpaperTutorialOverlayView/continueButton"))
        << "the unlock level started the wallpapers tutorial, which the album presents";
    EXPECT_GT(DistinctColours(device.File("album.png")), 8) << "the album is drawn";
    EXPECT_GT(DistinctColours(device.File("chest.png")), 8) << "the chest popup is drawn";
    EXPECT_GT(DistinctColours(device.File("cards.png")), 8);
    EXPECT_TRUE(HasNode(device.ReadJson("cards.json"), "ReceiveChestPopupView/content/tapToContinueText"));

    const auto save = device.ReadJson("savegame.json");
    EXPECT_EQ(save["Tutorial"]["WallpapersTutorial"], 0) << "finished by the free chest";
    EXPECT_EQ(save["Resources"]["Coins"], 0) << "the tutorial's chest costs nothing";
    const int levelIndex = FirstLevelWallpaper(save);
    ASSERT_GE(levelIndex, 0) << save["Collection"].dump();

    const auto install = device.Run(640, InstallSession(levelIndex),
                                    {"--screenshot", "630:" + device.File("installed.png").string()});
    ASSERT_EQ(install.exitCode, 0) << install.log;
    EXPECT_EQ(install.log.find("action skipped"), std::string::npos) << install.log;
    EXPECT_EQ(install.log.find("[error]"), std::string::npos) << install.log;
    const auto wallpaper = device.File("device/wallpaper.png");
    ASSERT_TRUE(std::filesystem::exists(wallpaper)) << install.log;

    // The level's own background, as the art kit paints it for the phone's screen.
    engine::assets::ArtKit art;
    const auto picture = art.Sprite("background/level/" + std::to_string(levelIndex + 1));
    ASSERT_TRUE(picture && picture->IsValid());
    EXPECT_EQ(DifferentPixels(wallpaper, *picture->bitmap), 0);
}

}  // namespace
}  // namespace app_tests
