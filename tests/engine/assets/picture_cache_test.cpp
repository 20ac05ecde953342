/*
 * Checks the cache that keeps painted pictures as files, one for each key. A picture written under
 * a key must read back pixel for pixel, while a damaged, foreign or unusual file must read as
 * nothing, so that the caller can paint again. Making a cache also clears away temporary files
 * left in its folder, and a cache without a folder keeps nothing.
 */
#include "engine/assets/picture_cache.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace engine::assets {
namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary, so it is flushed and closed when the statement ends and the bytes are
// on disk for the next read.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class PictureCacheTest : public ::testing::Test {
protected:
    PictureCacheTest() {
        // The members are built before this body runs, so the cache already exists when its folder
        // is removed. Write therefore has to create the folder itself.
        std::filesystem::remove_all(folder);
        // Gives the 12 pixels different opaque values, from 0xFF000000 up to 0xFF002AD7 for i =
        // 11, so that a shifted or swapped pixel shows.
        for (int i = 0; i < 12; ++i) picture.Pixels()[static_cast<size_t>(i)] = 0xFF000000u | static_cast<uint32_t>(i * 997);
    }

    // One folder a case: the cases run side by side in processes of their own.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "fernwick_picture_cache" /
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const PictureCache cache{folder, 3};
    // Width and height differ, so that a read with the two swapped can be told from the right one.
    gfx::Bitmap picture{4, 3};
};

TEST_F(PictureCacheTest, AWrittenPictureReadsBackAsItWas) {
    cache.Write("button/green@4x3", picture);
    const auto read = cache.Read("button/green@4x3", 4, 3);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Pixels(), picture.Pixels());
    EXPECT_FALSE(cache.Read("button/blue@4x3", 4, 3)) << "another key";
    // Nothing but the picture's own file is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(PictureCacheTest, AnythingButTheRightFileReadsAsNothing) {
    const std::string key = "element/3@4x3";
    cache.Write(key, picture);
    const auto file = cache.FileOf(key);
    const std::string good = ReadBytes(file);
    // Each case spoils a freshly written file and then reads it. A null read stands for the usual
    // cache.Read with the right key and size; the version and size cases leave the file alone and
    // change the question instead.
    const struct {
        const char* what;
        std::function<void()> spoil;
        std::function<std::optional<gfx::Bitmap>()> read;
    } cases[] = {
        {"cut short", [&] { WriteBytes(file, good.substr(0, good.size() - 5)); }, nullptr},
        {"a byte more", [&] { WriteBytes(file, good + "x"); }, nullptr},
        {"a pixel changed", [&] { std::string bad = good; bad[bad.size() - 2] ^= 0x10; WriteBytes(file, bad); }, nullptr},
        {"not a picture file", [&] { WriteBytes(file, "{\"Version\": 4}"); }, nullptr},
        {"empty", [&] { WriteBytes(file, ""); }, nullptr},
        {"gone", [&] { std::filesystem::remove(file); }, nullptr},
        {"another version", [] {}, [&] { return PictureCache(folder, 4).Read(key, 4, 3); }},
        {"another size", [] {}, [&] { return cache.Read(key, 3, 4); }},
        {"another picture's file", [&] { std::filesystem::rename(cache.FileOf("element/9@4x3"), file); },
         nullptr},
        // Planted in the data folder; a pipe used to hold the painter for ever.
        {"a pipe", [&] { std::filesystem::remove(file); ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, nullptr},
        {"a link to the right file",
         [&] {
             // The link leads to a perfectly good file, so the read must fail because of the link
             // itself and not because of the contents.
             std::filesystem::rename(file, folder / "elsewhere");
             std::filesystem::create_symlink(folder / "elsewhere", file);
         },
         nullptr},
        {"a folder", [&] { std::filesystem::remove(file); std::filesystem::create_directory(file); }, nullptr},
    };
    for (const auto& [what, spoil, read] : cases) {
        // The case before may have left a folder, a pipe or a link under this name. Clearing it
        // lets Write start from nothing.
        std::filesystem::remove_all(file);
        cache.Write(key, picture);
        // Holds the same pixels at the same size, so when it is renamed over the first file
        // nothing but the key can give it away.
        cache.Write("element/9@4x3", picture);
        spoil();
        EXPECT_FALSE(read ? read() : cache.Read(key, 4, 3)) << what;
    }
}

TEST_F(PictureCacheTest, TemporaryFilesOfCutOffWritesAreRemovedWhenTheCacheIsMade) {
    cache.Write("element/1@4x3", picture);
    // A stale name ends in ".picture.tmp-" and six characters. "toolong" has seven, so that file
    // counts as someone else's and must stay.
    const std::vector<std::string> stale{"element_1_4x3.picture.tmp-a1B2c3", "x.picture.tmp-zzzzzz"};
    const std::vector<std::string> kept{"x.picture.tmp-toolong", "notes.txt"};
    for (const auto& name : stale) WriteBytes(folder / name, "FWPICT");
    for (const auto& name : kept) WriteBytes(folder / name, "someone else's");

    // Making a second cache on the folder is what triggers the removal. The finished picture has
    // to survive it.
    const PictureCache again{folder, 3};

    for (const auto& name : stale) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    for (const auto& name : kept) EXPECT_EQ(ReadBytes(folder / name), "someone else's") << name;
    EXPECT_TRUE(again.Read("element/1@4x3", 4, 3));
}

TEST_F(PictureCacheTest, WithoutAFolderNothingIsKept) {
    // A cache made without a folder accepts the same calls: Write has no effect, Read finds
    // nothing and FileOf gives an empty path.
    const PictureCache none;
    none.Write("element/1@4x3", picture);
    EXPECT_FALSE(none.Read("element/1@4x3", 4, 3));
    EXPECT_TRUE(none.FileOf("element/1@4x3").empty());
}

}  // namespace
}  // namespace engine::assets
