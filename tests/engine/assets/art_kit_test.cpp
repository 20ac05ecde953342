/*
 * Checks the kit that draws pictures from string ids such as "element/7". Early tests ask for
 * finished pictures and judge them by size, alpha, colour and exact pixels, while later ones
 * follow a picture through painters, a folder on disk and the asset loader. With painters and
 * deliversOnNextUpdate set, a sprite comes back with its size known and its bitmap pending, and
 * the kit's Update completes it. A loader waiting for such a sprite needs its own Update after
 * that.
 */
#include "engine/assets/art_kit.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/art_kit_provider.hpp"
#include "engine/gfx/color.hpp"

namespace engine::assets {
namespace {

// Small pictures keep the suite quick under the sanitizers; the drawings scale.
const ArtKitSettings KSmall{64, 48, {108, 192}};

// The mean colour of the clearly visible pixels.
gfx::Color MeanColor(const gfx::Bitmap& bitmap) {
    // Sums in double and divides by the number of pixels kept, so the picture must have at least
    // one pixel with an alpha of 200 or more.
    double r = 0, g = 0, b = 0;
    int count = 0;
    for (uint32_t p : bitmap.Pixels()) {
        // Alpha is the top byte of a pixel. Skipping values below 200 keeps soft edges and clear
        // corners from pulling the mean away from the colour a player sees.
        if ((p >> 24) < 200) continue;
        const gfx::Color c = gfx::Color::FromArgb(p);
        r += c.r;
        g += c.g;
        b += c.b;
        ++count;
    }
    return {static_cast<float>(r / count), static_cast<float>(g / count), static_cast<float>(b / count), 1};
}

// Straight-line distance between two colours, with alpha left out. A gap of 0.05 in all three
// channels gives sqrt(0.0075), about 0.087, which just passes the 0.08 asked for below.
float Difference(gfx::Color x, gfx::Color y) {
    return std::sqrt((x.r - y.r) * (x.r - y.r) + (x.g - y.g) * (x.g - y.g) + (x.b - y.b) * (x.b - y.b));
}

TEST(ArtKitTest, TheSameIdGivesIdenticalPixelsInTwoFreshKits) {
    ArtKit first(KSmall);
    ArtKit second(KSmall);
    for (const std::string id :
         {"element/7", "icon/coin", "button/green", "background/level/9", "wallpaper/3/2", "wallpaper/0/-1"}) {
        auto a = first.Picture(id);
        auto b = second.Picture(id);
        ASSERT_TRUE(a && b) << id;
        // Different bitmap ids prove that the two kits drew separate pictures, so the equal pixels
        // come from repeatable drawing and not from a shared bitmap.
        EXPECT_NE(a->Id(), b->Id()) << id;
        EXPECT_EQ(a->Pixels(), b->Pixels()) << id;
    }
}

TEST(ArtKitTest, EveryIdItListsHasAPictureOfTheExpectedSize) {
    // Three different widths (32, 24 and 54) let the checks below tell which setting sized a
    // picture.
    ArtKit kit({32, 24, {54, 96}});
    int elements = 0, wallpapers = 0;
    for (const auto& id : ArtKit::Ids()) {
        auto picture = kit.Picture(id);
        ASSERT_TRUE(picture) << id;
        if (id.starts_with("element/")) {
            ++elements;
            EXPECT_EQ(picture->Width(), 32) << id;
        } else if (id.starts_with("icon/")) {
            EXPECT_EQ(picture->Width(), 24) << id;
        } else if (id.starts_with("background/") || id.starts_with("wallpaper/")) {
            // Adds 1 for a wallpaper and 0 for a background, as both kinds share the size and
            // opacity checks in this branch.
            wallpapers += id.starts_with("wallpaper/");
            EXPECT_EQ(picture->Width(), 54) << id;
            EXPECT_EQ(picture->Height(), 96) << id;
            EXPECT_TRUE(picture->IsOpaque()) << id;  // full-screen pictures are drawn without blending
        }
    }
    EXPECT_EQ(elements, 15);
    // Three groups of eight, numbered from -1 to 6, and "wallpaper/0/-1" on its own make 25.
    // Adding a wallpaper to the list means changing this sum.
    EXPECT_EQ(wallpapers, 3 * 8 + 1);
}

TEST(ArtKitTest, ElementPicturesHavePairwiseDistinctColours) {
    ArtKit kit(KSmall);
    std::vector<gfx::Color> means;
    for (int level = 1; level <= 15; ++level)
        means.push_back(MeanColor(*kit.Picture("element/" + std::to_string(level))));
    // Compares each pair once, 105 pairs for 15 elements. The indices start at 0 and the levels at
    // 1, hence the + 1 in the message.
    for (size_t i = 0; i < means.size(); ++i)
        for (size_t j = i + 1; j < means.size(); ++j)
            EXPECT_GT(Difference(means[i], means[j]), 0.08f) << "element/" << i + 1 << " and element/" << j + 1;
}

TEST(ArtKitTest, ElementPicturesAreSolidInTheMiddleAndClearAtTheCorners) {
    ArtKit kit(KSmall);
    for (int level = 1; level <= 15; ++level) {
        const auto picture = kit.Picture("element/" + std::to_string(level));
        // The sample points in this loop are fixed for the 64-pixel elements of KSmall: x = 63 is
        // the last column. Another element size would need other coordinates.
        EXPECT_EQ(picture->At(0, 0) >> 24, 0u) << level;
        EXPECT_EQ(picture->At(63, 0) >> 24, 0u) << level;
        EXPECT_GT(picture->At(32, 30) >> 24, 200u) << level;
        // The badge in the lower right is white around its number.
        EXPECT_EQ(picture->At(51 - 6, 52), 0xFFFFFFFFu) << level;
    }
}

TEST(ArtKitTest, PiecesWithAFixedLook) {
    ArtKit kit(KSmall);
    const auto dimmer = kit.Picture("dimmer/black");
    ASSERT_EQ(dimmer->Width(), 1);
    EXPECT_EQ(dimmer->At(0, 0), 0xFF000000u);
    const auto particle = kit.Picture("particle/soft");
    EXPECT_GT(particle->At(32, 32) >> 24, 240u);  // bright in the middle, fading out
    EXPECT_EQ(particle->At(0, 0) >> 24, 0u);
    const auto green = kit.Picture("button/green");
    // Compares the channels with each other instead of with an exact colour, so the shade of green
    // may change without breaking the test.
    const gfx::Color middle = gfx::Color::FromArgb(green->At(180, 70));
    EXPECT_GT(middle.g, middle.r);
    EXPECT_GT(middle.g, middle.b);
}

TEST(ArtKitTest, LevelMarkersAreRoundBadgesOfThreeDistinctColours) {
    ArtKit kit(KSmall);
    std::vector<gfx::Color> middles;
    for (const std::string id : {"marker/current", "marker/complete", "marker/locked"}) {
        const auto marker = kit.Picture(id);
        ASSERT_TRUE(marker) << id;
        EXPECT_EQ(marker->At(0, 0) >> 24, 0u) << id;
        // The coordinates take a marker to be 160 pixels square, a size that does not come from
        // the 64, 48 or 108x192 of KSmall.
        EXPECT_EQ(marker->At(159, 159) >> 24, 0u) << id;
        EXPECT_EQ(marker->At(80, 100) >> 24, 255u) << id;
        middles.push_back(gfx::Color::FromArgb(marker->At(80, 100)));
    }
    for (size_t i = 0; i < middles.size(); ++i)
        for (size_t j = i + 1; j < middles.size(); ++j) EXPECT_GT(Difference(middles[i], middles[j]), 0.08f);
}

TEST(ArtKitTest, DifferentIdsGiveDifferentWallpapers) {
    ArtKit kit(KSmall);
    // Inserting fails when an equal pixel vector is already in the set, so one pass compares each
    // picture with all those before it.
    std::set<std::vector<uint32_t>> seen;
    for (const std::string id :
         {"wallpaper/1/0", "wallpaper/1/1", "wallpaper/1/-1", "wallpaper/2/0", "wallpaper/3/0", "background/level/1"})
        EXPECT_TRUE(seen.insert(kit.Picture(id)->Pixels()).second) << id;
}

TEST(ArtKitTest, SmallPicturesStayCachedAndLargeOnesWhileHeld) {
    ArtKit kit(KSmall);
    EXPECT_EQ(kit.Picture("icon/star"), kit.Picture("icon/star"));
    auto held = kit.Picture("wallpaper/2/3");
    EXPECT_EQ(kit.Picture("wallpaper/2/3"), held);
    // The pixels and the id are copied out while the picture is held, because there is nothing
    // left to compare with after the reset.
    const auto pixels = held->Pixels();
    const auto id = held->Id();
    // Drops the last reference held here. The kit does not keep a large picture alive itself, so
    // the next request has to draw it again under a new id.
    held.reset();
    const auto again = kit.Picture("wallpaper/2/3");
    EXPECT_NE(again->Id(), id);  // drawn anew, identically
    EXPECT_EQ(again->Pixels(), pixels);
}

// Most of these ids are near misses: numbers just past a range (0 and 16 around the elements 1 to
// 15), a missing part, or another spelling of a valid number. "element/07" and "element/+7" must
// not be read as element 7.
TEST(ArtKitTest, UnknownIdsHaveNoPicture) {
    ArtKit kit(KSmall);
    for (const std::string id :
         {"element/0", "element/16", "element/07", "element/+7", "element/", "icon/dragon", "background/level/0",
          "background/level/22", "background/chapter/4", "wallpaper/0/0", "wallpaper/4/0", "wallpaper/1/7",
          "wallpaper/1/-2", "wallpaper/1", "button/purple", "nonsense", ""})
        EXPECT_FALSE(kit.Sprite(id)) << id;
}

TEST(ArtKitTest, TheLoaderServesSpritesFromTheKit) {
    AssetLoader loader;
    RegisterArtKit(loader, std::make_shared<ArtKit>(KSmall));
    auto element = loader.LoadAsync<gfx::Sprite>(AssetReference("element/12"));
    auto unknown = loader.LoadAsync<gfx::Sprite>(AssetReference("element/99"));
    // Both loads are judged after this call, which settles the good id and the unknown one alike.
    // The failure has to name the id that was asked for.
    loader.Update();
    ASSERT_TRUE(element.Succeeded());
    EXPECT_EQ(element.Result().name, "element/12");
    EXPECT_EQ(element.Result().rect, (gfx::RectInt{0, 0, 64, 64}));
    EXPECT_FALSE(unknown.Succeeded());
    EXPECT_NE(unknown.Error().find("element/99"), std::string::npos);
}

TEST(ArtKitTest, APictureIsPaintedAtTheWidthAskedForInItsOwnProportions) {
    ArtKit kit(KSmall);
    // The height follows from the width: "wallpaper/2/1" at 216 is twice the 108 of KSmall, so its
    // height is twice 192, or 384. A width of 0 stands for the kit's own size, which gives 64 for
    // an element.
    const struct {
        const char* id;
        int width;
        gfx::RectInt rect;
    } cases[] = {
        {"element/3", 70, {0, 0, 70, 70}},          {"icon/coin", 100, {0, 0, 100, 100}},
        {"button/green", 180, {0, 0, 180, 70}},     {"particle/soft", 211, {0, 0, 211, 211}},
        {"board/tray", 102, {0, 0, 102, 102}},      {"background/welcome", 54, {0, 0, 54, 96}},
        {"wallpaper/2/1", 216, {0, 0, 216, 384}},   {"element/3", 0, {0, 0, 64, 64}},
    };
    for (const auto& [id, width, rect] : cases) {
        const auto sprite = kit.Sprite(id, width);
        ASSERT_TRUE(sprite) << id;
        EXPECT_EQ(sprite->rect, rect) << id << " at " << width;
        // The first sprite is still held here, so asking again at the same width must return the
        // very same bitmap.
        EXPECT_EQ(kit.Sprite(id, width)->bitmap, sprite->bitmap) << id << ": painted once for that width";
    }
    // The width is part of what identifies a picture: one painted 70 wide must not be handed out
    // for a request at the default size.
    EXPECT_NE(kit.Picture("element/3", 70), kit.Picture("element/3"));
}

TEST(ArtKitTest, AFullScreenPictureIsTheSameWhetherPaintedWholeOrInBands) {
    const PictureSize size{108, 192};
    const gfx::Bitmap whole = PaintWallpaper(2, 4, size);
    std::vector<uint32_t> stacked;
    // Bands of 50 rows do not divide 192 evenly. They start at 0, 50, 100 and 150, and the last is
    // cut to 42 rows, which covers the clipping at the bottom edge.
    for (int first = 0; first < size.height; first += 50) {
        const gfx::Bitmap band = PaintWallpaper(2, 4, size, {first, 50});
        EXPECT_EQ(band.Height(), std::min(50, size.height - first));
        // Bands span the full width and pixels are stored row by row, so appending them in order
        // rebuilds the whole picture.
        stacked.insert(stacked.end(), band.Pixels().begin(), band.Pixels().end());
    }
    EXPECT_EQ(stacked, whole.Pixels());
}

TEST(ArtKitTest, PaintersHandOutPendingPicturesThatTheNextUpdateCompletes) {
    ArtKitSettings settings = KSmall;
    settings.pictureSize = {270, 480};  // large enough to be painted in bands
    settings.painters = 3;
    // Makes one Update complete what was asked for before it, so the result does not depend on how
    // fast the painters' threads run.
    settings.deliversOnNextUpdate = true;
    ArtKit painted(settings);
    // The reference kit sets no painters, and its pictures are finished when Picture returns.
    ArtKit inPlace({.elementSize = 64, .iconSize = 48, .pictureSize = {270, 480}});
    for (const std::string id : {"background/level/9", "element/4", "button/blue"}) {
        const auto sprite = painted.Sprite(id);
        ASSERT_TRUE(sprite) << id;
        EXPECT_TRUE(sprite->bitmap->IsPending()) << id;
        EXPECT_TRUE(painted.IsPainting());
        EXPECT_EQ(sprite->rect.width, inPlace.Picture(id)->Width()) << id << ": its size is known at once";
        // The sprite taken before this call is checked again after it: the pending bitmap is
        // filled in place, so holders need not ask for a new one.
        painted.Update();
        EXPECT_FALSE(painted.IsPainting()) << id;
        ASSERT_FALSE(sprite->bitmap->IsPending()) << id;
        EXPECT_EQ(sprite->bitmap->Pixels(), inPlace.Picture(id)->Pixels()) << id;
    }
}

TEST(ArtKitTest, PicturesKeptOnDiskAreReadBackAndBadOnesPaintedAgain) {
    const auto folder = std::filesystem::temp_directory_path() / "fernwick_art_kit_cache";
    // The folder has a fixed name, so files left by an interrupted run must go first or they would
    // be read instead of painted.
    std::filesystem::remove_all(folder);
    ArtKitSettings settings = KSmall;
    settings.cacheFolder = folder;
    // A new kit is made for each request in this test, so that a picture kept in memory cannot
    // answer in place of the file.
    const auto truth = ArtKit(settings).Picture("element/7");  // painted, and kept
    // Opens the same folder with the kit's own version, since a cache with another version would
    // refuse the files. The key is the id followed by the size in pixels.
    const PictureCache disk(folder, ArtKit::KVersion);
    const std::string key = "element/7@64x64";
    ASSERT_TRUE(disk.Read(key, 64, 64));
    EXPECT_EQ(disk.Read(key, 64, 64)->Pixels(), truth->Pixels());

    // What is on disk is what a later start shows, without painting.
    disk.Write(key, gfx::Bitmap(64, 64, 0xFF123456));
    // The planted single colour could not come from painting element 7, so seeing it proves that
    // the kit read the file.
    EXPECT_EQ(ArtKit(settings).Picture("element/7")->At(10, 10), 0xFF123456u);

    // A spoilt file is painted again, and replaced.
    std::filesystem::resize_file(disk.FileOf(key), 100);
    EXPECT_EQ(ArtKit(settings).Picture("element/7")->Pixels(), truth->Pixels());
    EXPECT_EQ(disk.Read(key, 64, 64)->Pixels(), truth->Pixels());
    std::filesystem::remove_all(folder);
}

TEST(ArtKitTest, TheLoaderFinishesASpriteOncePainted) {
    AssetLoader loader;
    ArtKitSettings settings = KSmall;
    settings.painters = 1;
    settings.deliversOnNextUpdate = true;
    auto kit = std::make_shared<ArtKit>(settings);
    RegisterArtKit(loader, kit);
    auto wallpaper = loader.LoadAsync<gfx::Sprite>(AssetReference("wallpaper/1/3"));
    loader.Update();
    // The loader has run, but the bitmap is still pending, so the load must not report success
    // yet.
    EXPECT_EQ(wallpaper.Status(), LoadStatus::Pending);
    // The kit goes first: it completes the bitmap, and the loader's next Update then sees that and
    // finishes the load.
    kit->Update();
    loader.Update();
    ASSERT_TRUE(wallpaper.Succeeded());
    EXPECT_FALSE(wallpaper.Result().bitmap->IsPending());
}

}  // namespace
}  // namespace engine::assets
