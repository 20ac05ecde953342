/*
 * Checks ReadTextFileOrThrow, which throws with the path and the reason, and ReadTextFile, which
 * gives an empty optional instead. Contents come back byte for byte, up to a size bound, and only
 * regular files are read. The things to be refused are mostly planted in a temporary folder, and
 * each is tried with both functions.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/text_file.hpp"
#include "temp_folder.hpp"

using engine::platform::ReadTextFile;
using engine::platform::ReadTextFileOrThrow;

TEST(TextFile, ReadsEveryByteAsItIs) {
    TempFolder folder;
    constexpr char KBytes[] = "line one\r\nline two\n\0binary\xff";
    // sizeof counts the closing zero, hence the 1 taken off; the zero byte inside the text is
    // kept, where a string built from the pointer alone would stop.
    const std::string text(KBytes, sizeof KBytes - 1);
    const std::string empty;
    // An empty file must read as an empty string, which is not the same as no value.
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

TEST(TextFile, OnlyARegularFileIsReadAndTheRefusalSaysWhy) {
    TempFolder folder;
    const auto regular = folder.Path() / "regular.txt";
    TempFolder::Write(regular, "outside");
    struct Case {
        const char* name;
        // Puts the thing at the given path and returns the path to read, which for the endless
        // device is /dev/zero itself.
        std::function<std::filesystem::path(const std::filesystem::path& at)> plant;
        const char* reason;
    };
    // The loop case links a name to itself: its target is relative, so it resolves within the same
    // folder. An ordinary open would block on the pipe, and /dev/zero has no end, so neither may
    // be read like a file.
    const std::vector<Case> cases{
        {"link to a file", [&](const auto& at) { std::filesystem::create_symlink(regular, at); return at; },
         "it is a symbolic link, which is not followed"},
        {"link loop", [](const auto& at) { std::filesystem::create_symlink(at.filename(), at); return at; },
         "it is a symbolic link, which is not followed"},
        {"link to an endless device",
         [](const auto& at) { std::filesystem::create_symlink("/dev/zero", at); return at; },
         "it is a symbolic link, which is not followed"},
        {"endless device", [](const auto&) { return std::filesystem::path("/dev/zero"); }, "it is not a regular file"},
        {"pipe without a writer", [](const auto& at) { EXPECT_EQ(::mkfifo(at.c_str(), 0600), 0); return at; },
         "it is not a regular file"},
        {"folder", [](const auto& at) { std::filesystem::create_directory(at); return at; }, "it is a folder"},
        {"missing", [](const auto& at) { return at; }, "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own name, so nothing planted earlier is in the way.
        const auto path = c.plant(folder.Path() / (std::string(c.name) + ".json"));
        try {
            ReadTextFileOrThrow(path);
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), "Cannot read " + path.string() + ": " + c.reason);
        }
        EXPECT_FALSE(ReadTextFile(path).has_value());
    }
    EXPECT_EQ(TempFolder::Read(regular), "outside");
}

TEST(TextFile, AFileLargerThanTheBoundIsRefused) {
    TempFolder folder;
    const auto file = folder.Path() / "ten.txt";
    TempFolder::Write(file, "0123456789");
    // The bound is inclusive: ten bytes pass at 10 and are refused at 9.
    EXPECT_EQ(ReadTextFile(file, 10), "0123456789");
    try {
        ReadTextFileOrThrow(file, 9);
        ADD_FAILURE() << "read";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot read " + file.string() + ": it is larger than 9 bytes");
    }
}
