/*
 * Checks that AppendToFileOrThrow creates a missing file, adds to the end of an existing one, and
 * refuses a symbolic link or a pipe with a reason.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/platform/append_file.hpp"
#include "temp_folder.hpp"

using engine::platform::AppendToFileOrThrow;

TEST(AppendFile, CreatesTheFileThenAppendsToIt) {
    TempFolder folder;
    const auto file = folder.Path() / "events.jsonl";
    AppendToFileOrThrow(file, "one\n");
    AppendToFileOrThrow(file, "two\n");
    EXPECT_EQ(TempFolder::Read(file), "one\ntwo\n");
}

// The pipe has no reader, and an ordinary open for writing would block on it, so the refusal must
// come without waiting. Both messages are compared whole, and the last read shows that the link's
// target kept its text.
TEST(AppendFile, NeverWritesThroughALinkNorIntoAPipe) {
    TempFolder folder;
    const auto outside = folder.Path() / "outside.txt";
    TempFolder::Write(outside, "not ours");
    const auto link = folder.Path() / "link.jsonl";
    std::filesystem::create_symlink(outside, link);
    const auto pipe = folder.Path() / "pipe.jsonl";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    for (const auto& [path, reason] : {std::pair{link, "it is a symbolic link, which is not followed"},
                                       std::pair{pipe, "it is not a regular file"}}) {
        try {
            AppendToFileOrThrow(path, "event\n");
            ADD_FAILURE() << "appended to " << path;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), "Cannot append to " + path.string() + ": " + reason);
        }
    }
    EXPECT_EQ(TempFolder::Read(outside), "not ours");
}
