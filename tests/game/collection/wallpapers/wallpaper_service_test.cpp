#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/atomic_file.hpp"
#include "engine/platform/live_wallpaper_starter.hpp"
#include "engine/platform/platform_info.hpp"
#include "game/collection/wallpapers/wallpaper_service.hpp"
#include "game/collection/wallpapers/wallpaper_sprite_service.hpp"
#include "tests/support/headless_world.hpp"

namespace wallpapers {
namespace {

using engine::platform::RuntimePlatform;

struct ServiceWorld {
    explicit ServiceWorld(const std::string& name) : folder(test_support::ScratchFolder("wallpapers", name)) {}

    WallpaperService Make(bool wallpaperMode = false) {
        return WallpaperService(wallpaperMode, platform, WallpaperSettingsFile(folder), starter);
    }
    std::filesystem::path File() const { return folder / WallpaperSettingsFile::KFileName; }

    std::filesystem::path folder;
    engine::platform::PlatformInfo platform{RuntimePlatform::Android, false};
    engine::platform::RecordingLiveWallpaperStarter starter;
};

TEST(WallpaperServiceTest, AFirstStartWritesTheWelcomeWallpaperAndTheGameChoosesAChapter) {
    ServiceWorld world("first-start");
    auto service = world.Make();
    EXPECT_TRUE(std::filesystem::exists(world.File()));
    EXPECT_EQ(service.LiveWallpaperChapter(), 0);
    EXPECT_FALSE(service.IsWallpaperContext());
    EXPECT_TRUE(world.Make(true).IsWallpaperContext());

    service.SetLiveWallpaperChapter(2);
    EXPECT_EQ(world.Make().LiveWallpaperChapter(), 2) << "the chapter is kept for the other process";
    service.StartLiveWallpaperService();
    EXPECT_EQ(world.starter.Starts(), 1);
}

TEST(WallpaperServiceTest, AFileThatCannotBeReadKeepsTheLastGoodChapter) {
    ServiceWorld world("bad-file");
    auto service = world.Make();
    service.SetLiveWallpaperChapter(3);
    ASSERT_EQ(service.LiveWallpaperChapter(), 3);
    for (const char* contents : {"", "two", "-1", "10000", "99999999999999999999", "2 3", "\n"}) {
        engine::platform::WriteFileAtomically(world.File(), contents);
        EXPECT_EQ(service.LiveWallpaperChapter(), 3) << '"' << contents << '"';
    }
    std::filesystem::remove(world.File());
    std::filesystem::create_directory(world.File());
    EXPECT_EQ(service.LiveWallpaperChapter(), 3) << "a folder in its place";
    std::filesystem::remove(world.File());
    EXPECT_EQ(service.LiveWallpaperChapter(), 3) << "the file gone";
    engine::platform::WriteFileAtomically(world.File(), "1\n");
    EXPECT_EQ(service.LiveWallpaperChapter(), 1);
}

TEST(WallpaperServiceTest, AChapterThatNoFileCanHoldIsRefused) {
    ServiceWorld world("refused");
    auto service = world.Make();
    service.SetLiveWallpaperChapter(-4);
    service.SetLiveWallpaperChapter(WallpaperSettingsFile::KMaxChapter + 1);
    EXPECT_EQ(service.LiveWallpaperChapter(), 0);
}

TEST(WallpaperServiceTest, LiveWallpapersRunWhereTheDeviceHasThem) {
    ServiceWorld world("supported");
    const std::pair<RuntimePlatform, bool> cases[] = {
        {RuntimePlatform::Android, true}, {RuntimePlatform::Desktop, true}, {RuntimePlatform::IPhone, false}};
    for (const auto& [platform, supported] : cases) {
        world.platform = engine::platform::PlatformInfo(platform, false);
        EXPECT_EQ(world.Make().LiveWallpapersSupported(), supported);
    }
}

TEST(WallpaperSpriteServiceTest, NamesAndPicturesComeFromTheWelcomeConfigTheChapterOrTheLevel) {
    const auto levels = configs::LevelConfig({configs::ChapterSettings(
        "Meadow", {"", "live-wallpaper/1", "wallpaper/1/-1", "wallpaper/1/-1/preview", ""},
        std::vector<configs::LevelSettings>(7, configs::LevelSettings("Sunrise", 3, 10, "wallpaper/1/0/preview", "")))});
    const auto config = WallpaperConfig::Parse(R"({"welcomeWallpaper": "live-wallpaper/0",
        "welcomeWallpaperBg": "wallpaper/0/-1", "welcomeWallpaperPreview": "wallpaper/0/-1/preview"})");
    engine::assets::AssetLoader loader;
    const WallpaperSpriteService sprites(config, levels, loader);

    EXPECT_EQ(sprites.GetWallpaperName({0, -1}), "Welcome Gift");
    EXPECT_EQ(sprites.GetWallpaperName({1, -1}), "Meadow");
    EXPECT_EQ(sprites.GetWallpaperName({1, 4}), "Sunrise");
    EXPECT_EQ(sprites.GetPreviewSprite({0, -1}).Id(), "wallpaper/0/-1/preview");
    EXPECT_EQ(sprites.GetPreviewSprite({1, -1}).Id(), "wallpaper/1/-1/preview");
    EXPECT_EQ(sprites.GetPreviewSprite({1, 2}).Id(), "wallpaper/1/0/preview");
    EXPECT_EQ(sprites.GetSpriteWallpaper({0, -1}).Id(), "wallpaper/0/-1");
    EXPECT_EQ(sprites.GetSpriteWallpaper({1, -1}).Id(), "wallpaper/1/-1");
    // Asking twice in one run gives the same load, finished or not.
    EXPECT_EQ(sprites.GetSpriteWallpaper({0, -1}).Id(), sprites.GetSpriteWallpaper({0, -1}).Id());
    EXPECT_EQ(config.UnlockWallpapersLevel(), 4);
}

}  // namespace
}  // namespace wallpapers
