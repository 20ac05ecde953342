/*
 * Checks how a font id turns into a file path: its own file if that exists, else the fallback
 * file, else nothing. Existence on disk decides the outcome, so the fixture makes real files in a
 * folder of its own and removes them afterwards.
 */
#include "engine/assets/font_library.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace engine::assets {
namespace {

class FontLibraryTest : public ::testing::Test {
protected:
    // One folder per test: CTest runs tests of this suite in parallel processes.
    FontLibraryTest()
        : folder(std::filesystem::path(FERNWICK_BINARY_DIR) / "font_library_test" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name()) {
        // The folder has to exist first, because ofstream does not create missing directories.
        // Each temporary stream closes at the end of its statement, so the files are in place
        // before the test body runs.
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "round.ttf") << "font";
        std::ofstream(folder / "plain.ttf") << "font";
    }
    ~FontLibraryTest() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(FontLibraryTest, ResolvesKnownFontsAndFallsBackForTheRest) {
    FontLibrary fonts({{"display", folder / "round.ttf"}, {"title", folder / "gone.ttf"}}, folder / "plain.ttf");
    EXPECT_EQ(fonts.Resolve("display"), folder / "round.ttf");
    EXPECT_EQ(fonts.Resolve("title"), folder / "plain.ttf");      // file missing
    EXPECT_EQ(fonts.Resolve("fancy"), folder / "plain.ttf");      // id unknown
    EXPECT_EQ(fonts.Resolve("../../etc"), folder / "plain.ttf");  // an id is never a path
}

TEST_F(FontLibraryTest, WithoutAFallbackFileThereIsNoFont) {
    FontLibrary fonts({{"display", folder / "gone.ttf"}}, folder / "also-gone.ttf");
    // The fallback is checked for existence as well, so a path to a missing file is not handed
    // out.
    EXPECT_EQ(fonts.Resolve("display"), std::nullopt);
}

}  // namespace
}  // namespace engine::assets
