/*
 * Writes altered savegame files to disk, lets the service load them and checks what becomes of the
 * data, the log and the file. A table holds the cases, each turning the same played document into
 * a file text and naming the expected outcome. One parameterised test runs them all: it writes the
 * text, creates the service and then compares the loaded root, the log lines, the copy set aside
 * and the rewritten file. A further test loads two bad files in a row to see which copy is kept.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/frame/savegame/savegame_factory.hpp"
#include "game/frame/savegame/savegame_serializer.hpp"
#include "savegame_test_fixture.hpp"

using namespace savegame;
using Json = nlohmann::ordered_json;

namespace {

// Chooses the checks the test makes: the two error outcomes expect one log line and a copy, while
// the other two expect neither. Loaded runs the case's own check, and the remaining outcomes
// compare with a fresh game.
enum class Outcome {
    Loaded,          // the file's content is used
    NewGame,         // replaced by a new game without a word
    ParsingError,    // the parsing error line, a copy aside, a new game
    MigratingError,  // the migrating error line, a copy aside, a new game
};

// One row of the table. The default check does nothing, so cases that end in a new game can leave
// it out.
struct FileCase {
    // Becomes part of the test's name, so it must be unique in the table and, as GoogleTest
    // requires, free of spaces and punctuation.
    const char* name;
    // The file's text, made from a player's version-4 document.
    std::function<std::string(Json)> file;
    // A case expected to load should also pass a check, because the default one accepts whatever
    // was read.
    Outcome outcome;
    // What the loaded root must hold (Loaded cases).
    std::function<void(const Savegame&)> check = [](const Savegame&) {};
};

// Wraps a change to the document as a function that returns the file's text. The document arrives
// by value, so a case alters its own copy and cannot disturb another.
std::function<std::string(Json)> Edit(std::function<void(Json&)> edit) {
    return [edit](Json document) {
        edit(document);
        return document.dump();
    };
}
// Ignores the played document and gives a fixed text, for files that are empty or are not a
// savegame object at all.
std::function<std::string(Json)> Text(std::string text) {
    return [text](Json) { return text; };
}

// A static inside a function is built on first use, so the table is ready when the suite is
// registered during static initialisation, whatever the order of other globals.
const std::vector<FileCase>& Cases() {
    // Limits are tested from both sides where possible, so a shifted bound fails one of the two.
    // Board level 19 is kept and 20 refused, a minimum element level of 17 is kept and 18 refused,
    // and an unsigned field takes 4294967295 but not 4294967296. When adding a limit, add a case
    // on each side of it.
    static const std::vector<FileCase> cases{
        {"MissingRateUsKeepsTheNewGameValue", Edit([](Json& d) { d.erase("RateUs"); }), Outcome::Loaded,
         [](const Savegame& s) {
             // One record is missing but the rest of the file is still read: the date falls back
             // to the new game's value while the coins keep the stored one, the largest 32-bit
             // unsigned number.
             EXPECT_EQ(s.RateUs.RateUsLastShown, engine::time::DateTime::MinValue());
             EXPECT_EQ(s.Resources.Coins, 4'294'967'295u);
         }},
        {"NullRecordsTakeTheirNewGameValues", Edit([](Json& d) { d["Progress"] = nullptr; d["Slots"]["Spins"] = nullptr; }),
         Outcome::Loaded,
         [](const Savegame& s) {
             EXPECT_EQ(s.Progress, ProgressSavegame{});
             // A null counts as missing at the level where it stands. Spins takes the new game's
             // 10, whereas UsedSpins beside it keeps the 310 from the file.
             EXPECT_EQ(s.Slots.Spins, 10u);
             EXPECT_EQ(s.Slots.UsedSpins, 310u);
         }},
        {"UnknownKeysAreIgnored", Edit([](Json& d) { d["Extra"] = {{"a", 1}}; d["Slots"]["Jackpot"] = true; }),
         Outcome::Loaded, [](const Savegame& s) { EXPECT_EQ(s.Slots.Spins, 25u); }},
        {"SlotColumnPositionsReadBackExactly", Edit([](Json& d) { d["Slots"]["SlotColumnPositions"] = {2, 0, 1}; }),
         Outcome::Loaded,
         [](const Savegame& s) { EXPECT_EQ(s.Slots.SlotColumnPositions, (std::vector<int>{2, 0, 1})); }},
        {"ShortSlotColumnPositionsArePadded", Edit([](Json& d) { d["Slots"]["SlotColumnPositions"] = {4}; }),
         Outcome::Loaded,
         [](const Savegame& s) { EXPECT_EQ(s.Slots.SlotColumnPositions, (std::vector<int>{4, 0, 0})); }},
        {"LongSlotColumnPositionsAreCut", Edit([](Json& d) { d["Slots"]["SlotColumnPositions"] = {1, 2, 3, 4}; }),
         Outcome::Loaded,
         [](const Savegame& s) { EXPECT_EQ(s.Slots.SlotColumnPositions, (std::vector<int>{1, 2, 3})); }},
        {"SlotColumnPositionsOffTheReelsReadAsTheFirstSymbol",
         Edit([](Json& d) { d["Slots"]["SlotColumnPositions"] = {-1, 6, 5}; }), Outcome::Loaded,
         [](const Savegame& s) { EXPECT_EQ(s.Slots.SlotColumnPositions, (std::vector<int>{0, 0, 5})); }},
        {"ListsReplaceTheConstructorsLists", Edit([](Json& d) { d["Statistics"]["Levels"] = Json::array(); }),
         Outcome::Loaded, [](const Savegame& s) { EXPECT_TRUE(s.Statistics.Levels.empty()); }},
        {"MissingBoardIsTheInitialBoard", Edit([](Json& d) { d["Board"] = nullptr; }), Outcome::Loaded,
         [](const Savegame& s) { EXPECT_EQ(s.Board, SavegameFactory::CreateInitialBoard()); }},
        {"BoardIsMadeFiveByFive",
         Edit([](Json& d) { d["Board"]["Rows"] = Json::parse(R"([{"Elements":[2,0,4,5,6,-7]},{"Elements":[1]},null])"); }),
         Outcome::Loaded,
         [](const Savegame& s) {
             // Stops the test on a wrong size, because the rows are indexed right after this.
             ASSERT_EQ(s.Board->Rows.size(), 5u);
             // The sixth entry, -7, is cut off and does no harm, although a negative level inside
             // the five columns makes the whole file fail.
             EXPECT_EQ(s.Board->Rows[0].Elements, (std::vector<int>{2, 0, 4, 5, 6}));
             EXPECT_EQ(s.Board->Rows[1].Elements, (std::vector<int>{1, 0, 0, 0, 0}));
             // Row 2 is null in the file and rows 3 and 4 are absent; each becomes five empty
             // cells.
             for (size_t row = 2; row < 5; ++row) EXPECT_EQ(s.Board->Rows[row].Elements, std::vector<int>(5, 0));
         }},
        // A board that stores no cell would be an empty board the connect tutorial
        // never refills; an explicitly empty one (between the tutorial's steps) stays.
        {"NullRowsAreTheInitialBoard", Edit([](Json& d) { d["Board"]["Rows"] = nullptr; }), Outcome::Loaded,
         [](const Savegame& s) { EXPECT_EQ(s.Board, SavegameFactory::CreateInitialBoard()); }},
        {"BoardWithoutRowsIsTheInitialBoard", Edit([](Json& d) { d["Board"] = Json::object(); }), Outcome::Loaded,
         [](const Savegame& s) { EXPECT_EQ(s.Board, SavegameFactory::CreateInitialBoard()); }},
        {"RowsWithNullElementsAreTheInitialBoard",
         Edit([](Json& d) {
             // Keeps every row but removes its cells, so the board has rows and still stores
             // nothing.
             for (auto& row : d["Board"]["Rows"]) row["Elements"] = nullptr;
         }),
         Outcome::Loaded, [](const Savegame& s) { EXPECT_EQ(s.Board, SavegameFactory::CreateInitialBoard()); }},
        {"ExplicitlyEmptyBoardStaysEmpty",
         Edit([](Json& d) {
             // Zeros written out are stored cells, which is what separates this board from one
             // whose elements are null.
             for (auto& row : d["Board"]["Rows"]) row["Elements"] = {0, 0, 0, 0, 0};
         }),
         Outcome::Loaded,
         [](const Savegame& s) {
             for (const auto& row : s.Board->Rows) EXPECT_EQ(row.Elements, std::vector<int>(5, 0));
         }},
        {"HighestReachableBoardLevelIsKept", Edit([](Json& d) { d["Board"]["Rows"][4]["Elements"][0] = 19; }),
         Outcome::Loaded, [](const Savegame& s) { EXPECT_EQ(s.Board->Rows[4].Elements[0], 19); }},
        {"BoardLevelAboveTheReachIsRefused", Edit([](Json& d) { d["Board"]["Rows"][4]["Elements"][0] = 20; }),
         Outcome::ParsingError},
        {"LargestIntBoardLevelIsRefused",
         Edit([](Json& d) { d["Board"]["Rows"][0]["Elements"] = {2'147'483'647, 2'147'483'647, 0, 0, 0}; }),
         Outcome::ParsingError},
        {"NegativeBoardLevelIsRefused", Edit([](Json& d) { d["Board"]["Rows"][2]["Elements"][1] = -3; }),
         Outcome::ParsingError},
        {"MinimumElementLevelZeroReadsAsOne", Edit([](Json& d) { d["Upgrades"]["MinimumElementLevel"] = 0; }),
         Outcome::Loaded, [](const Savegame& s) { EXPECT_EQ(s.Upgrades.MinimumElementLevel, 1); }},
        {"NegativeMinimumElementLevelReadsAsOne", Edit([](Json& d) { d["Upgrades"]["MinimumElementLevel"] = -5; }),
         Outcome::Loaded, [](const Savegame& s) { EXPECT_EQ(s.Upgrades.MinimumElementLevel, 1); }},
        {"MinimumElementLevelWhoseRefillsStayWithinReachIsKept",
         Edit([](Json& d) { d["Upgrades"]["MinimumElementLevel"] = 17; }), Outcome::Loaded,
         [](const Savegame& s) { EXPECT_EQ(s.Upgrades.MinimumElementLevel, 17); }},
        {"MinimumElementLevelWhoseRefillsPassTheReachIsRefused",
         Edit([](Json& d) { d["Upgrades"]["MinimumElementLevel"] = 18; }), Outcome::ParsingError},
        {"NewerVersionIsAccepted", Edit([](Json& d) { d["Version"] = 7; }), Outcome::Loaded,
         [](const Savegame& s) {
             // A version above the current 4 skips migration and is kept as it stands, and the
             // level from the file shows that the content was read too.
             EXPECT_EQ(s.Version, 7);
             EXPECT_EQ(s.Progress.Level, 9);
         }},
        {"LargestUnsignedValueIsKept", Edit([](Json& d) { d["Slots"]["UsedSpins"] = 4'294'967'295u; }),
         Outcome::Loaded, [](const Savegame& s) { EXPECT_EQ(s.Slots.UsedSpins, 4'294'967'295u); }},
        {"Version3BecomesANewGame", Edit([](Json& d) { d["Version"] = 3; }), Outcome::NewGame},
        {"Version1BecomesANewGame", Edit([](Json& d) { d["Version"] = 1; }), Outcome::NewGame},
        {"Version2WithSlotsBecomesANewGame",
         Edit([](Json& d) {
             // Dropping both keys gives the document the shape the version 2 migration accepts.
             // Changing just the number fails to migrate, as the case further down that keeps them
             // shows. Even a migrated version 2 file ends as a new game, the same as version 3.
             d["Version"] = 2;
             d["Slots"].erase("OfflineSpins");
             d["Slots"].erase("SpinTimerStartTime");
         }),
         Outcome::NewGame},
        {"Version2WithoutSlotsFailsToMigrate", Edit([](Json& d) { d["Version"] = 2; d.erase("Slots"); }),
         Outcome::MigratingError},
        {"Version2WithOfflineSpinsFailsToMigrate", Edit([](Json& d) { d["Version"] = 2; }), Outcome::MigratingError},
        {"VersionAsTextFailsToMigrate", Edit([](Json& d) { d["Version"] = "four"; }), Outcome::MigratingError},
        {"MissingVersionFailsToMigrate", Edit([](Json& d) { d.erase("Version"); }), Outcome::MigratingError},
        {"VersionZeroFailsToMigrate", Edit([](Json& d) { d["Version"] = 0; }), Outcome::MigratingError},
        {"VersionAboveAnIntFailsToMigrate", Edit([](Json& d) { d["Version"] = 2'147'483'648u; }),
         Outcome::MigratingError},
        {"EmptyFileFailsToParse", Text(""), Outcome::ParsingError},
        {"TruncatedFileFailsToParse", [](Json d) { const auto t = d.dump(); return t.substr(0, t.size() / 2); },
         Outcome::ParsingError},
        {"ArrayFailsToParse", Text("[1,2,3]"), Outcome::ParsingError},
        {"NegativeUnsignedFailsToParse", Edit([](Json& d) { d["Resources"]["Coins"] = -1; }), Outcome::ParsingError},
        {"TooLargeUnsignedFailsToParse", Edit([](Json& d) { d["Slots"]["Spins"] = 4'294'967'296u; }),
         Outcome::ParsingError},
        {"TooLargeIntFailsToParse", Edit([](Json& d) { d["Progress"]["Level"] = 2'147'483'648u; }),
         Outcome::ParsingError},
        {"TooSmallIntFailsToParse", Edit([](Json& d) { d["Progress"]["Level"] = -2'147'483'649LL; }),
         Outcome::ParsingError},
        {"TooLargeLongFailsToParse", Edit([](Json& d) { d["Slots"]["OfflineSpins"] = 9'223'372'036'854'775'808u; }),
         Outcome::ParsingError},
        {"WrongTypeFailsToParse", Edit([](Json& d) { d["Progress"]["Level"] = "5"; }), Outcome::ParsingError},
        {"FractionForAnIntFailsToParse", Edit([](Json& d) { d["Upgrades"]["TargetProgress"] = 2.5; }),
         Outcome::ParsingError},
        {"TutorialOutOfRangeFailsToParse", Edit([](Json& d) { d["Tutorial"]["ConnectTutorial"] = 4; }),
         Outcome::ParsingError},
        {"BoosterTypeOutOfRangeFailsToParse", Edit([](Json& d) { d["Inventory"]["Boosters"][0]["Type"] = -1; }),
         Outcome::ParsingError},
        {"MalformedDateFailsToParse", Edit([](Json& d) { d["RateUs"]["RateUsLastShown"] = "2024-02-30T10:00:00"; }),
         Outcome::ParsingError},
        {"MalformedDateWithOffsetFailsToParse",
         Edit([](Json& d) { d["Ads"]["CoinPackageLastRewardedDateTime"] = "yesterday"; }), Outcome::ParsingError},
    };
    return cases;
}

// The savegame fixture is already a test class, so the parameter comes from the interface alone;
// TestWithParam would bring in a second test base.
class SavegameFileContentsTest : public SavegameTest, public ::testing::WithParamInterface<FileCase> {};

}  // namespace

TEST_P(SavegameFileContentsTest, LoadsWhatIsUsableAndNeverLosesAFileWithoutACopy) {
    const FileCase& c = GetParam();
    // The clock used here also serves for the fresh game and the final text comparison below, so
    // dates and offsets agree on both sides.
    const std::string text = c.file(SavegameSerializer::ToJson(PlayedSavegame(clock), clock.LocalOffset()));
    // The file has to be in place before the service is created, because creating it is what loads
    // the file.
    WriteText(SavePath(), text);

    auto service = MakeService();
    const Savegame& loaded = service->GetSavegame();

    const bool failed = c.outcome == Outcome::ParsingError || c.outcome == Outcome::MigratingError;
    if (failed) {
        // The beginning of the line tells a file that could not be read from one that could not be
        // brought up to the current version.
        const char* prefix = c.outcome == Outcome::ParsingError ? "Error parsing Savegame. Creating a new Savegame: "
                                                                : "Error migrating Savegame. Creating a new Savegame: ";
        // Must stop the test on failure, since the following checks read the first line and there
        // may be none.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, engine::platform::LogLevel::Error);
        EXPECT_TRUE(log.Lines()[0].text.starts_with(prefix)) << log.Lines()[0].text;
        // Something has to follow the prefix, so the log also carries a reason for the failure.
        EXPECT_GT(log.Lines()[0].text.size(), std::string(prefix).size());
        // The copy must match the original text exactly, so that nothing of the player's file is
        // lost when a new game takes its place.
        EXPECT_EQ(ReadText(BrokenPath()), text);
    } else {
        // An old version replaced by a new game comes through here as well: it leaves no log line
        // and no copy.
        EXPECT_TRUE(log.Lines().empty());
        EXPECT_FALSE(std::filesystem::exists(BrokenPath()));
    }
    if (c.outcome == Outcome::Loaded)
        c.check(loaded);
    else
        EXPECT_EQ(loaded, SavegameFactory::Create(clock));
    // The file always holds what was loaded, so unknown keys are gone.
    EXPECT_EQ(ReadText(SavePath()), SavegameSerializer::ToText(loaded, clock.LocalOffset()));
}

// Takes each test's name from its table row, so a failure shows the case by name and not by index.
INSTANTIATE_TEST_SUITE_P(Files, SavegameFileContentsTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavegameTest, TheBrokenCopyIsReplacedByTheNextOne) {
    // Neither text is JSON, so both loads fail. The second write is needed because the first load
    // has already replaced the file with a new game.
    WriteText(SavePath(), "first");
    // The returned service is dropped at once; creating it is enough to load the file and set the
    // copy aside.
    MakeService();
    WriteText(SavePath(), "second");
    MakeService();
    // There is one place for the copy, so the newest broken file wins and the first one is gone.
    EXPECT_EQ(ReadText(BrokenPath()), "second");
    // The log is shared by both services, so each failed load adds its own line even though one
    // copy remains.
    EXPECT_EQ(log.Lines().size(), 2u);
}
