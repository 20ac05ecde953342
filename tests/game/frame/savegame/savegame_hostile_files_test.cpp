// What a crafted, planted or cut-off file in the data folder does to the load: it
// is never followed, never hangs or crashes the start, is logged in one short line,
// and is never lost.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "game/frame/savegame/savegame_factory.hpp"
#include "game/frame/savegame/savegame_serializer.hpp"
#include "savegame_test_fixture.hpp"

using namespace savegame;
namespace fs = std::filesystem;

namespace {

constexpr const char* KParsingError = "Error parsing Savegame. Creating a new Savegame: ";
// A bad "Version" value is reported under this prefix; bad syntax, too deep nesting, a bad record
// field and a path that is no regular file all come under the parsing one.
constexpr const char* KMigratingError = "Error migrating Savegame. Creating a new Savegame: ";
// Far longer than any line of ours, far shorter than the bad values below.
constexpr size_t KLongestLine = 1000;

// Nested(3) gives "[[[]]]". The brackets balance, so the depth alone can be the reason for a
// refusal.
std::string Nested(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

struct HostileCase {
    // Ends up in the test's name, so it must be unique and hold only letters, digits and
    // underscores, as GoogleTest demands.
    const char* name;
    // Puts the hostile thing at the save path.
    std::function<void(const fs::path& save)> plant;
    const char* errorPrefix;
    // What the line must say after the prefix.
    const char* reason;
};

// The temporary stream is flushed and closed at the end of the statement, so the file is complete
// before a service opens it. The fixture's WriteText is protected and out of reach for the lambdas
// below.
void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Built on the first call, so the list is ready when the suite is instantiated, whatever the order
// of static initialisation.
const std::vector<HostileCase>& Cases() {
    static const std::vector<HostileCase> cases{
        // A release build used to overflow its stack at 50,000, the sanitizer build at 15,000.
        {"FiftyThousandNestedLists", [](const fs::path& save) { Write(save, Nested(50'000)); }, KParsingError,
         "nested deeper than 64"},
        {"DeepValueFollowedByAnotherKey",
         [](const fs::path& save) {
             // The text is well-formed JSON with a usable version and a further key after the deep
             // value, so a reader that merely skipped the deep part could carry on. The whole file
             // must be refused instead.
             Write(save, R"({"Version":4,"Board":)" + Nested(20'000) + R"(,"Tutorial":null})");
         },
         KParsingError, "nested deeper than 64"},
        {"HugeTextWhereANumberBelongs",
         [](const fs::path& save) {
             // The expected reason holds only the first four of the million sevens; together with
             // the limit on the line's length this shows that the value is cut before it is
             // logged.
             Write(save, R"({"Version":4,"Progress":{"Level":")" + std::string(1'000'000, '7') + "\"}}");
         },
         KParsingError, "\"Progress.Level\" is not an integer: \"7777"},
        {"HugeTextAsTheVersion",
         [](const fs::path& save) { Write(save, R"({"Version":")" + std::string(1'000'000, 'v') + "\"}"); },
         KMigratingError, "Savegame \"Version\" is not an int: \"vvvv"},
        {"HugeUnterminatedText",
         [](const fs::path& save) { Write(save, R"({"Version":")" + std::string(1'000'000, 'x')); },
         KParsingError, "[json.exception.parse_error.101]"},
        {"SymbolicLinkLoop", [](const fs::path& save) { fs::create_symlink(save.filename(), save); },
         KParsingError, "symbolic link"},
        {"SymbolicLinkToADevice", [](const fs::path& save) { fs::create_symlink("/dev/zero", save); },
         KParsingError, "symbolic link"},
        {"Pipe", [](const fs::path& save) { ASSERT_EQ(::mkfifo(save.c_str(), 0600), 0); }, KParsingError,
         "not a regular file"},
    };
    return cases;
}

class SavegameHostileFileTest : public SavegameTest, public ::testing::WithParamInterface<HostileCase> {};

}  // namespace

TEST_P(SavegameHostileFileTest, IsKeptAsideLoggedShortlyAndANewGameStarts) {
    const HostileCase& c = GetParam();
    c.plant(SavePath());
    // symlink_status looks at the link itself. Following it would fail on the loop and report a
    // character device for /dev/zero, and the later comparison would say nothing about the link.
    const auto plantedType = fs::symlink_status(SavePath()).type();

    auto service = MakeService();

    // An assertion that stops the test, because the next line takes the first entry.
    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string& line = log.Lines()[0].text;
    // The message is cut as well, or a failing case could print a million characters.
    EXPECT_TRUE(line.starts_with(c.errorPrefix)) << line.substr(0, KLongestLine);
    EXPECT_NE(line.find(c.reason), std::string::npos) << line.substr(0, KLongestLine);
    EXPECT_LT(line.size(), KLongestLine);
    // The very thing that was there is kept, not a copy read through it.
    EXPECT_EQ(fs::symlink_status(BrokenPath()).type(), plantedType);
    EXPECT_EQ(service->GetSavegame(), SavegameFactory::Create(clock));
    EXPECT_EQ(fs::symlink_status(SavePath()).type(), fs::file_type::regular);
    EXPECT_EQ(ReadText(SavePath()), SavegameSerializer::ToText(service->GetSavegame(), clock.LocalOffset()));
}

INSTANTIATE_TEST_SUITE_P(Files, SavegameHostileFileTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavegameTest, AKeptCopyReplacesALinkAtItsPathInsteadOfWritingThroughIt) {
    const fs::path outside = folder / "outside.txt";
    WriteText(outside, "not the game's");
    // A copy written by opening this path would follow the link and overwrite outside.txt; the
    // link itself has to be replaced.
    fs::create_symlink(outside, BrokenPath());
    WriteText(SavePath(), "{broken");

    MakeService();

    EXPECT_EQ(ReadText(outside), "not the game's");
    EXPECT_EQ(fs::symlink_status(BrokenPath()).type(), fs::file_type::regular);
    EXPECT_EQ(ReadText(BrokenPath()), "{broken");
}

TEST_F(SavegameTest, AFileThatCannotBeKeptAsideIsNeverSavedOverUntilThePlayerReplacesIt) {
    // A directory that is not empty can be neither replaced by renaming a file onto it nor removed
    // by a plain remove, so keeping the copy fails.
    fs::create_directories(BrokenPath() / "in the way");
    WriteText(SavePath(), "{broken");

    auto service = MakeService();
    service->Initialize();
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Lines()[0].text.starts_with(KParsingError));
    EXPECT_TRUE(log.Lines()[1].text.starts_with("Error keeping a copy of the Savegame")) << log.Lines()[1].text;
    EXPECT_EQ(service->GetSavegame(), SavegameFactory::Create(clock));

    // The root now differs from the file, and three ways to a write are tried in turn: a plain
    // save, going to the background and disposing. None may touch the unreadable file, since no
    // copy of it exists.
    service->GetSavegame().Resources.Coins = 5;
    service->Save(false);
    paused.OnNext(true);
    service->Dispose();
    EXPECT_EQ(ReadText(SavePath()), "{broken");

    // The player's own reset is the one thing that may replace it.
    auto again = MakeService();
    // This second service met the same unreadable file when it was made, so the reset is what
    // lifts the block on writing.
    again->ResetSavegame();
    EXPECT_EQ(ReadText(SavePath()), SavegameSerializer::ToText(again->GetSavegame(), clock.LocalOffset()));
}

TEST_F(SavegameTest, TemporaryFilesOfCutOffSavesAreRemovedAtStart) {
    const std::vector<std::string> stale{"savegame.json.tmp-a1B2c3", "savegame.json.tmp-zzzzzz"};
    // The stale names end in exactly six characters after "tmp-". Here "toolong" has seven, and
    // the other two names do not belong to the savegame at all.
    const std::vector<std::string> kept{"savegame.json.tmp-toolong", "prefs.json.tmp-a1B2c3", "notes.txt"};
    for (const auto& name : stale) WriteText(folder / name, "{\"Version\":");
    for (const auto& name : kept) WriteText(folder / name, "someone else's");
    // "folder" has six letters, so the name fits the pattern and only being a directory saves it.
    fs::create_directory(folder / "savegame.json.tmp-folder");

    MakeService();

    for (const auto& name : stale) EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const auto& name : kept) EXPECT_EQ(ReadText(folder / name), "someone else's") << name;
    EXPECT_TRUE(fs::is_directory(folder / "savegame.json.tmp-folder"));
}
