#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/atomic_file.hpp"
#include "temp_folder.hpp"

TEST(AtomicFile, ALinkAtThePathIsReplacedAndItsTargetLeftAlone) {
    TempFolder folder;
    const auto outside = folder.Path() / "outside.txt";
    TempFolder::Write(outside, "not ours");
    const auto file = folder.Path() / "save.json";
    std::filesystem::create_symlink(outside, file);

    ASSERT_TRUE(engine::platform::WriteFileAtomically(file, "new"));

    EXPECT_EQ(std::filesystem::symlink_status(file).type(), std::filesystem::file_type::regular);
    EXPECT_EQ(TempFolder::Read(file), "new");
    EXPECT_EQ(TempFolder::Read(outside), "not ours");
}
