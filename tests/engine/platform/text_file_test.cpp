/*
 * Checks that a text file is read byte for byte, and that a missing file or a folder gives no
 * value instead of an empty string.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/text_file.hpp"
#include "temp_folder.hpp"

using engine::platform::ReadTextFile;

TEST(TextFile, ReadsEveryByteAsItIs) {
    TempFolder folder;
    constexpr char KBytes[] = "line one\r\nline two\n\0binary\xff";
    // The length is passed so that the text doesn't stop at the embedded null; the minus one drops
    // the literal's terminator.
    const std::string text(KBytes, sizeof KBytes - 1);
    const std::string empty;
    // An existing empty file must give an empty string, not nothing.
    for (const std::string* contents : {&text, &empty}) {
        const auto file = folder.Path() / "contents.txt";
        TempFolder::Write(file, *contents);
        const auto read = ReadTextFile(file);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, *contents);
    }
}

TEST(TextFile, MissingFileOrFolderReadsAsNothing) {
    TempFolder folder;
    EXPECT_FALSE(ReadTextFile(folder.Path() / "missing.txt").has_value());
    EXPECT_FALSE(ReadTextFile(folder.Path()).has_value());
}
