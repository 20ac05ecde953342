/*
 * Tests the wallpaper service on real files in a scratch folder, and the sprite service on a small
 * made-up config and on the shipped content. The live wallpaper chapter travels through a settings
 * file, so a second service made over the same folder stands in for the other process. Sprites are
 * encoded as PNG and end up in a device file or a gallery album, and the tests compare those bytes
 * and names. The sprite tests only compare asset ids and never advance the loader.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/png_encoder.hpp"
#include "engine/platform/atomic_file.hpp"
#include "engine/platform/live_wallpaper_starter.hpp"
#include "engine/platform/platform_info.hpp"
#include "game/collection/wallpapers/wallpaper_service.hpp"
#include "game/gameplay/config/config_loader.hpp"
#include "game/collection/wallpapers/wallpaper_sprite_service.hpp"
#include "tests/support/headless_world.hpp"

namespace wallpapers {
namespace {

using engine::platform::RuntimePlatform;

// The folder is declared first because the device and the gallery build their paths from it.
struct ServiceWorld {
    explicit ServiceWorld(const std::string& name) : folder(test_support::ScratchFolder("wallpapers", name)) {}

    // Every call gives a new service over the same folder and fakes, so what one service wrote can
    // be read by the next. Passing true makes it the live wallpaper's side instead of the game's.
    WallpaperService Make(bool wallpaperMode = false) {
        return WallpaperService(wallpaperMode, platform, WallpaperSettingsFile(folder), {starter, device, gallery});
    }
    std::filesystem::path File() const { return folder / WallpaperSettingsFile::KFileName; }

    std::filesystem::path folder;
    engine::platform::PlatformInfo platform{RuntimePlatform::Android, false};
    engine::platform::RecordingLiveWallpaperStarter starter;
    engine::platform::FileDeviceWallpaper device{folder};
    engine::platform::FolderPhotoGallery gallery{folder / "gallery"};
};

// Reads the file byte for byte, without newline translation. A file that cannot be opened gives an
// empty string, so callers compare with known bytes or first check that the save succeeded.
std::string Bytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string Bytes(const std::vector<uint8_t>& png) { return {png.begin(), png.end()}; }

// A 4 x 4 picture of four colours whose sprite is its top-right quarter alone.
engine::gfx::Sprite QuarterOfAPicture(std::string name) {
    auto bitmap = std::make_shared<engine::gfx::Bitmap>(4, 4, 0xFF102030);
    // Column and row go into separate bytes, so each pixel gets its own value and a wrong crop
    // changes the encoded picture. Pixel (3, 1) becomes 0xFFB4003C, from 180 and 60; the largest
    // value is 180, so neither spills over into the next byte.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) bitmap->Set(x, y, 0xFF000000 | static_cast<uint32_t>(x * 60) << 16 | y * 60);
    auto sprite = engine::gfx::Sprite::FromBitmap(bitmap, std::move(name));
    // Columns 2 and 3 of rows 0 and 1.
    sprite.rect = {2, 0, 2, 2};
    return sprite;
}

// Whether the callback ran is kept apart from its result, since a save that was never answered
// would otherwise look like a failed one.
struct GallerySave {
    bool called = false;
    bool success = false;
    std::string path;
};

// The callback writes to a local variable by reference, so it has to run before this function
// returns. That holds for the folder gallery used here, but a gallery that answers later would
// write to a variable that is gone.
GallerySave SaveToGallery(WallpaperService& service, const engine::gfx::Sprite& sprite) {
    GallerySave save;
    service.SaveWallpaperToGallery(sprite, [&save](bool success, const std::string& path) {
        save = {true, success, path};
    });
    return save;
}

TEST(WallpaperServiceTest, AFirstStartWritesTheWelcomeWallpaperAndTheGameChoosesAChapter) {
    ServiceWorld world("first-start");
    // Making the service is enough to create the settings file; no setter has to be called first.
    auto service = world.Make();
    EXPECT_TRUE(std::filesystem::exists(world.File()));
    EXPECT_EQ(service.LiveWallpaperChapter(), 0);
    EXPECT_FALSE(service.IsWallpaperContext());
    EXPECT_TRUE(world.Make(true).IsWallpaperContext());

    EXPECT_TRUE(service.SetLiveWallpaperChapter(2));
    EXPECT_EQ(world.Make().LiveWallpaperChapter(), 2) << "the chapter is kept for the other process";
    EXPECT_TRUE(service.StartLiveWallpaperService());
    EXPECT_EQ(world.starter.Starts(), 1);
}

TEST(WallpaperServiceTest, TheGameRemovesWhatACutOffWriteLeftAndTheLiveWallpaperLeavesItAlone) {
    ServiceWorld world("stale");
    // Has the settings file's name plus a temporary suffix, like the remains of a write that was
    // interrupted before its rename.
    const auto stale = world.folder / (std::string(WallpaperSettingsFile::KFileName) + ".tmp-a1B2c3");
    engine::platform::WriteFileAtomically(stale, "3");
    // The order matters: the live wallpaper's side starts first and must leave the file, then the
    // game's side starts and removes it.
    world.Make(true);
    EXPECT_TRUE(std::filesystem::exists(stale)) << "the game may be writing it";
    world.Make();
    EXPECT_FALSE(std::filesystem::exists(stale));
}

TEST(WallpaperServiceTest, AFileThatCannotBeReadKeepsTheLastGoodChapter) {
    ServiceWorld world("bad-file");
    auto service = world.Make();
    service.SetLiveWallpaperChapter(3);
    ASSERT_EQ(service.LiveWallpaperChapter(), 3);
    // Covers an empty file, a word, a negative number, numbers that are too large, including one
    // beyond 64 bits, two numbers and a bare newline. The same service is asked each time, because
    // the 3 can only come from its memory once the file is spoiled.
    for (const char* contents : {"", "two", "-1", "10000", "99999999999999999999", "2 3", "\n"}) {
        engine::platform::WriteFileAtomically(world.File(), contents);
        EXPECT_EQ(service.LiveWallpaperChapter(), 3) << '"' << contents << '"';
    }
    std::filesystem::remove(world.File());
    // A path that exists but cannot be read as a file is a different failure from a missing one,
    // so both are tried.
    std::filesystem::create_directory(world.File());
    EXPECT_EQ(service.LiveWallpaperChapter(), 3) << "a folder in its place";
    std::filesystem::remove(world.File());
    EXPECT_EQ(service.LiveWallpaperChapter(), 3) << "the file gone";
    // A good file is picked up again by the running service, and the trailing newline is accepted.
    // The remembered chapter is a fallback and must not hide later changes.
    engine::platform::WriteFileAtomically(world.File(), "1\n");
    EXPECT_EQ(service.LiveWallpaperChapter(), 1);
}

TEST(WallpaperServiceTest, AChapterThatNoFileCanHoldIsRefused) {
    ServiceWorld world("refused");
    auto service = world.Make();
    // One value below the range and one just above it. Neither may reach the file, which still
    // gives the welcome chapter 0 afterwards.
    EXPECT_FALSE(service.SetLiveWallpaperChapter(-4));
    EXPECT_FALSE(service.SetLiveWallpaperChapter(WallpaperSettingsFile::KMaxChapter + 1));
    EXPECT_EQ(service.LiveWallpaperChapter(), 0);
}

TEST(WallpaperServiceTest, TheDeviceWallpaperIsTheSpritesOwnPicture) {
    ServiceWorld world("device");
    auto service = world.Make();
    const auto sprite = QuarterOfAPicture("background/level/3");
    ASSERT_TRUE(service.SetSpriteWallpaper(sprite));
    const auto written = Bytes(world.folder / "device" / "wallpaper.png");
    EXPECT_EQ(written, Bytes(engine::assets::EncodePng(sprite)));
    // Encoding the whole bitmap gives different bytes, which proves that the comparison above can
    // tell a cropped picture from an uncropped one.
    EXPECT_NE(written, Bytes(engine::assets::EncodePng(engine::gfx::Sprite::FromBitmap(sprite.bitmap, "whole"))))
        << "only the sprite's rectangle, not its whole bitmap";
}

TEST(WallpaperServiceTest, NoPictureYetInstallsNothing) {
    ServiceWorld world("no-picture");
    auto service = world.Make();
    engine::gfx::Sprite pending;
    pending.bitmap = std::make_shared<engine::gfx::Bitmap>(engine::gfx::Bitmap::Pending(4, 4));
    // The rectangle covers the full size, so the missing pixels are the only reason left to refuse
    // this sprite.
    pending.rect = {0, 0, 4, 4};
    for (const auto& sprite : {engine::gfx::Sprite{}, pending}) {
        EXPECT_FALSE(service.SetSpriteWallpaper(sprite));
        const auto save = SaveToGallery(service, sprite);
        // The callback must come even when there is nothing to save, because a caller such as the
        // install service holds its busy indicator until it does.
        EXPECT_TRUE(save.called);
        EXPECT_FALSE(save.success);
    }
    EXPECT_FALSE(std::filesystem::exists(world.folder / "device" / "wallpaper.png"));
    // The album folder is not created either, so the refusal comes before anything touches the
    // disk.
    EXPECT_FALSE(std::filesystem::exists(world.folder / "gallery" / "Wallpapers"));
}

TEST(WallpaperServiceTest, GallerySavesStayInTheAlbumUnderSafeNamesAndNeverReplaceEachOther) {
    ServiceWorld world("gallery");
    auto service = world.Make();
    const auto album = world.folder / "gallery" / "Wallpapers";
    // Slashes, backslashes, dots and spaces each become one underscore, so "../../escape" turns
    // its six leading characters into six underscores and cannot leave the album. An empty name
    // falls back to "Wallpaper".
    const std::pair<const char*, const char*> cases[] = {
        {"background/level/3", "background_level_3.png"},
        {"../../escape", "______escape.png"},
        {"", "Wallpaper.png"},
        {"..", "__.png"},
        {"a\\b c", "a_b_c.png"},
    };
    for (const auto& [spriteName, fileName] : cases) {
        EXPECT_EQ(WallpaperService::GalleryFileName(spriteName), fileName) << spriteName;
        const auto save = SaveToGallery(service, QuarterOfAPicture(spriteName));
        ASSERT_TRUE(save.success) << spriteName;
        // The five file names all differ, so no number is added yet. The path reported to the
        // callback has to be the one really written.
        EXPECT_EQ(std::filesystem::path(save.path), album / fileName);
    }
    // The same picture saved again is a second photo.
    const auto again = SaveToGallery(service, QuarterOfAPicture("background/level/3"));
    // A taken name gets a number before the extension, starting at 2. Both files must then hold
    // the same bytes, so the first photo was not damaged.
    EXPECT_EQ(std::filesystem::path(again.path), album / "background_level_3 (2).png");
    EXPECT_EQ(Bytes(again.path), Bytes(album / "background_level_3.png"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(world.folder / "gallery"),
                            std::filesystem::directory_iterator{}),
              2) << "the album and the permission, nothing beside them";
}

TEST(WallpaperServiceTest, TheGalleryAsksOnceAndADeniedPermissionSavesNothing) {
    using engine::platform::GalleryPermission;
    ServiceWorld world("permission");
    auto service = world.Make();
    // Nothing has been stored yet, and merely checking does not settle the question. The first
    // save does, which moves the answer to Granted.
    EXPECT_EQ(world.gallery.CheckWritePermission(), GalleryPermission::Ask);
    EXPECT_TRUE(SaveToGallery(service, QuarterOfAPicture("first")).success);
    EXPECT_EQ(world.gallery.CheckWritePermission(), GalleryPermission::Granted) << "the desktop answers yes";

    world.gallery.SetPermission(GalleryPermission::Denied);
    const auto denied = SaveToGallery(service, QuarterOfAPicture("second"));
    EXPECT_TRUE(denied.called);
    EXPECT_FALSE(denied.success);
    EXPECT_FALSE(std::filesystem::exists(world.folder / "gallery" / "Wallpapers" / "second.png"));

    // The permission is a small text file that is read again on each check, so an edit from
    // outside takes effect without a new gallery. A word it does not know counts as not yet asked,
    // neither as granted nor as denied.
    engine::platform::WriteFileAtomically(world.folder / "gallery" / "permission", "granted\n");
    EXPECT_EQ(world.gallery.CheckWritePermission(), GalleryPermission::Granted);
    engine::platform::WriteFileAtomically(world.folder / "gallery" / "permission", "maybe");
    EXPECT_EQ(world.gallery.CheckWritePermission(), GalleryPermission::Ask);
}

TEST(WallpaperServiceTest, LiveWallpapersRunWhereTheDeviceHasThem) {
    ServiceWorld world("supported");
    const std::pair<RuntimePlatform, bool> cases[] = {
        {RuntimePlatform::Android, true}, {RuntimePlatform::Desktop, true}, {RuntimePlatform::IPhone, false}};
    for (const auto& [platform, supported] : cases) {
        // Replaced before Make, so that each service is built for the platform of its own case.
        world.platform = engine::platform::PlatformInfo(platform, false);
        EXPECT_EQ(world.Make().LiveWallpapersSupported(), supported);
    }
}

TEST(WallpaperSpriteServiceTest, NamesAndPicturesComeFromTheWelcomeConfigTheChapterOrTheLevel) {
    // One chapter whose seven levels share the same settings. Level index 2 is therefore expected
    // to give the preview id with 0 in it: the id comes from the config text and is not put
    // together from the key.
    const auto levels = configs::LevelConfig({configs::ChapterSettings(
        "Meadow", {"", "live-wallpaper/1", "wallpaper/1/-1", "wallpaper/1/-1/preview", ""},
        std::vector<configs::LevelSettings>(7, configs::LevelSettings("Sunrise", 3, 10, "wallpaper/1/0/preview", "")))});
    // The unlock level is left out on purpose of these fields, so the 4 expected at the end is the
    // default.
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
    // The load is never advanced, so its id has to be known as soon as the load is requested.
    EXPECT_EQ(sprites.GetSpriteWallpaper({0, -1}).Id(), "wallpaper/0/-1");
    EXPECT_EQ(sprites.GetSpriteWallpaper({1, -1}).Id(), "wallpaper/1/-1");
    // Asking twice in one run gives the same load, finished or not.
    EXPECT_EQ(sprites.GetSpriteWallpaper({0, -1}).Id(), sprites.GetSpriteWallpaper({0, -1}).Id());
    EXPECT_EQ(config.UnlockWallpapersLevel(), 4);
}

// What a card shows is what installs: every shipped wallpaper's preview is its full
// picture, painted smaller.
TEST(WallpaperSpriteServiceTest, EveryShippedWallpaperPreviewsThePictureItInstalls) {
    const auto content = std::filesystem::path(FERNWICK_SOURCE_DIR) / "content";
    const auto levels = configs::ConfigLoader::LoadLevelConfig(content);
    const auto config = WallpaperConfig::Load(content);
    engine::assets::AssetLoader loader;
    const WallpaperSpriteService sprites(config, levels, loader);
    // The welcome wallpaper belongs to no configured chapter and is listed by hand. The loop adds
    // the rest, with chapters counted from 1 and index -1 for each chapter's live wallpaper.
    std::vector<WallpaperItemData> keys{{0, -1}};
    for (int chapter = 1; chapter <= static_cast<int>(levels.Chapters().size()); ++chapter)
        for (int index = -1; index < configs::LevelConfig::LevelsPerChapter; ++index) keys.push_back({chapter, index});
    for (const auto key : keys) {
        // Equal ids mean that both sides name the same asset, so no picture has to be loaded or
        // compared. The service does not force this, as the made-up config above gives the two
        // different ids; it is a rule for the shipped content, and a new chapter that breaks it is
        // reported by its key.
        EXPECT_EQ(sprites.GetPreviewSprite(key).Id(), sprites.GetSpriteWallpaper(key).Id())
            << key.Chapter << ", " << key.LevelIndex;
    }
}

}  // namespace
}  // namespace wallpapers
