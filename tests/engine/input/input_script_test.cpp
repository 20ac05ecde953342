/*
 * Checks how the text of an input script becomes a list of actions ordered by frame, and how
 * faults in it are reported. Good scripts are compared action by action, including the line each
 * came from. Bad ones must throw an InputScriptError that names the line and the problem, with
 * unprintable bytes escaped. Loading from a file adds the path to that message.
 */
#include "engine/input/input_script.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace engine::input {
namespace {

using ::testing::HasSubstr;

TEST(InputScriptTest, ParsesEveryActionWithNodesPointsCommentsAndBlankLines) {
    const auto script = InputScript::Parse(
        "# start-up\n"
        "\n"
        "10 tap MapChapterView/levelButton\n"
        "12 down 540 960.5   # mid-screen\n"
        "13 move playButton\n"
        "14 up 0 1920\n"
        "  20\tkey back\r\n"
        "30 minimize\n"
        "31 restore\n"
        "35 debug  TimeScale   0.5\n"
        "40 quit");

    const std::vector<ScriptAction> expected{
        {10, ScriptActionKind::Tap, "MapChapterView/levelButton", {}, 3, ""},
        {12, ScriptActionKind::Down, "", {540, 960.5f}, 4, ""},
        {13, ScriptActionKind::Move, "playButton", {}, 5, ""},
        {14, ScriptActionKind::Up, "", {0, 1920}, 6, ""},
        {20, ScriptActionKind::Back, "", {}, 7, ""},
        {30, ScriptActionKind::Minimize, "", {}, 8, ""},
        {31, ScriptActionKind::Restore, "", {}, 9, ""},
        {35, ScriptActionKind::Debug, "", {}, 10, "TimeScale 0.5"},
        {40, ScriptActionKind::Quit, "", {}, 11, ""},
    };
    EXPECT_EQ(script.Actions(), expected);
}

TEST(InputScriptTest, GroupsActionsByFrameKeepingTheWrittenOrderWithinAFrame) {
    const auto script = InputScript::Parse("5 tap b\n2 tap a\n5 tap c\n");

    // Stops the test here if the count is wrong, since the next two lines index into the result.
    ASSERT_EQ(script.ActionsAt(5).size(), 2u);
    EXPECT_EQ(script.ActionsAt(5)[0].node, "b");
    EXPECT_EQ(script.ActionsAt(5)[1].node, "c");
    ASSERT_EQ(script.ActionsAt(2).size(), 1u);
    EXPECT_TRUE(script.ActionsAt(3).empty());
    // The whole list is ordered by frame, so the action of frame 2 comes first although it was
    // written second.
    EXPECT_EQ(script.Actions().front().node, "a");
}

// One faulty script line and a piece of text that its error message must contain.
struct BadLine {
    const char* text;
    const char* message;
};

class InputScriptBadLineTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(InputScriptBadLineTest, NamesTheLineAndTheFault) {
    // The faulty line comes after a good line and a comment, so the reported number is 3 only if
    // comments are counted too.
    const std::string text = std::string("1 tap ok\n# fine\n") + GetParam().text + "\n4 quit\n";
    try {
        InputScript::Parse(text);
        // Reached when Parse does not throw, which would mean that the bad line was accepted.
        FAIL() << "accepted: " << GetParam().text;
    } catch (const InputScriptError& error) {
        EXPECT_THAT(error.what(), HasSubstr("line 3"));
        EXPECT_THAT(error.what(), HasSubstr(GetParam().message));
    }
}

// The cases include input that a plain number parser might let through: "3x" starts with a valid
// frame, and "nan" can be read as a float but is no place on the screen.
INSTANTIATE_TEST_SUITE_P(Lines, InputScriptBadLineTest,
                         ::testing::Values(BadLine{"tap button", "frame"},            // no frame
                                           BadLine{"-1 tap button", "frame"},         // negative frame
                                           BadLine{"3x tap button", "frame"},         // trailing junk
                                           BadLine{"7", "missing"},                   // no action
                                           BadLine{"7 press button", "unknown action"},
                                           BadLine{"7 tap", "node name or a point"},  // no target
                                           BadLine{"7 tap 10 y", "node name or a point"},
                                           BadLine{"7 down 1 2 3", "node name or a point"},
                                           BadLine{"7 up nan 2", "node name or a point"},
                                           BadLine{"7 key home", "key back"},
                                           BadLine{"7 key", "key back"},
                                           BadLine{"7 quit now", "takes nothing"},
                                           BadLine{"7 debug", "needs a command"}));

TEST(InputScriptTest, BinaryBytesInABadLineAreShownEscapedInsteadOfCuttingTheMessage) {
    using namespace std::string_literals;
    // The s suffix keeps the zero byte inside the string; a plain literal would end there. The
    // expected texts are raw strings, so their backslashes are real characters in the message.
    const std::pair<std::string, std::string> cases[] = {
        {"7 ta\0p button"s, R"(unknown action "ta\x00p")"},
        {"7\x01 tap button"s, R"(the frame "7\x01")"},
        {"7 qu\x1bit now"s, R"(unknown action "qu\x1bit")"},
    };
    for (const auto& [line, expected] : cases) {
        try {
            InputScript::Parse(line);
            ADD_FAILURE() << "accepted: " << expected;
        } catch (const InputScriptError& error) {
            // The message is read as a C string, so an unescaped zero byte would end it early and
            // the closing part of the expected text would be missing.
            EXPECT_THAT(error.what(), HasSubstr(expected));
        }
    }
}

TEST(InputScriptTest, LoadReadsAFileAndPrefixesErrorsWithItsPath) {
    const auto folder = std::filesystem::path(FERNWICK_BINARY_DIR) / "input_script_test";
    std::filesystem::create_directories(folder);
    const auto good = folder / "good.txt";
    const auto bad = folder / "bad.txt";
    // Both streams are temporaries that close at the end of their statement, so the files are
    // complete before Load opens them. Opening them also empties files from an earlier run.
    std::ofstream(good) << "3 tap playButton\n";
    std::ofstream(bad) << "3 tap playButton\n4 jump\n";

    EXPECT_EQ(InputScript::Load(good).Actions().size(), 1u);
    try {
        InputScript::Load(bad);
        FAIL();
    } catch (const InputScriptError& error) {
        EXPECT_THAT(error.what(), HasSubstr("bad.txt"));
        EXPECT_THAT(error.what(), HasSubstr("line 2"));
    }
    // A file that cannot be read raises the same error type as a faulty script, so callers need
    // one handler for both.
    EXPECT_THROW(InputScript::Load(folder / "missing.txt"), InputScriptError);
}

}  // namespace
}  // namespace engine::input
