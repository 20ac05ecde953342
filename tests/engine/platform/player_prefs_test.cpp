/*
 * Runs PlayerPrefs against a real folder and checks what survives from one store to the next.
 * Values reach prefs.json on Save, or when a store with unsaved changes is destroyed, which is why
 * several tests close a store in an inner block before opening another. A file that cannot be
 * loaded is moved to prefs.json.broken and logged, and the store starts empty. The atomic write
 * functions are tested here as well, with LogCapture telling the one that logs from the one that
 * throws.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/platform/atomic_file.hpp"
#include "engine/platform/log_capture.hpp"
#include "engine/platform/player_prefs.hpp"
#include "temp_folder.hpp"

using engine::platform::LogCapture;
using engine::platform::LogLevel;
using engine::platform::PlayerPrefs;

namespace {

// Sorted, because a directory iterator gives entries in no set order and the tests compare whole
// lists.
std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

class PlayerPrefsTest : public testing::Test {
protected:
    TempFolder _folder;
};

TEST_F(PlayerPrefsTest, ValuesSurviveASaveAndReload) {
    {
        PlayerPrefs prefs(_folder.Path());
        prefs.SetInt("coins", 250);
        prefs.SetInt("lowest", INT_MIN);
        prefs.SetInt("highest", INT_MAX);
        prefs.SetString("name", "Fern \"the\" wick\n");
        // An empty string is a stored value: after the reload the key exists and the default is
        // not used.
        prefs.SetString("empty", "");
        EXPECT_TRUE(prefs.Save());
    }
    PlayerPrefs reloaded(_folder.Path());
    EXPECT_EQ(reloaded.GetInt("coins", 0), 250);
    EXPECT_EQ(reloaded.GetInt("lowest", 0), INT_MIN);
    EXPECT_EQ(reloaded.GetInt("highest", 0), INT_MAX);
    EXPECT_EQ(reloaded.GetString("name", ""), "Fern \"the\" wick\n");
    EXPECT_TRUE(reloaded.HasKey("empty"));
    EXPECT_EQ(reloaded.GetString("empty", "default"), "");
}

TEST_F(PlayerPrefsTest, HasDeleteDefaultsAndTypes) {
    PlayerPrefs prefs(_folder.Path());
    EXPECT_FALSE(prefs.HasKey("music"));
    EXPECT_EQ(prefs.GetInt("music", 7), 7);
    EXPECT_EQ(prefs.GetString("music", "on"), "on");

    prefs.SetInt("music", 1);
    EXPECT_TRUE(prefs.HasKey("music"));
    // A key holds one type; asking for the other gives the default.
    EXPECT_EQ(prefs.GetString("music", "on"), "on");
    prefs.SetString("music", "off");
    EXPECT_EQ(prefs.GetInt("music", 7), 7);
    EXPECT_EQ(prefs.GetString("music", "on"), "off");

    prefs.DeleteKey("music");
    prefs.DeleteKey("never set");
    EXPECT_FALSE(prefs.HasKey("music"));
    EXPECT_EQ(prefs.GetInt("music", 3), 3);
}

TEST_F(PlayerPrefsTest, UnsavedChangesReachTheFileWhenTheStoreEnds) {
    auto prefs = std::make_unique<PlayerPrefs>(_folder.Path());
    prefs->SetInt("level", 12);
    // Nothing is written before the store ends, so the value read next can only come from the
    // destructor.
    EXPECT_FALSE(std::filesystem::exists(prefs->File()));
    prefs.reset();
    EXPECT_EQ(PlayerPrefs(_folder.Path()).GetInt("level", 0), 12);

    // A deletion is a change too.
    PlayerPrefs(_folder.Path()).DeleteKey("level");
    EXPECT_FALSE(PlayerPrefs(_folder.Path()).HasKey("level"));
}

TEST_F(PlayerPrefsTest, SavingReplacesTheFileAndLeavesNoTemporaryFile) {
    auto folder = _folder.Path() / "not yet made";
    PlayerPrefs prefs(folder);
    // A long value first: had the shorter save written over the old file in place without cutting
    // it, the tail of x would still be there.
    prefs.SetString("long", std::string(100000, 'x'));
    ASSERT_TRUE(prefs.Save());
    prefs.DeleteKey("long");
    prefs.SetInt("short", 1);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(FileNames(folder), (std::vector<std::string>{"prefs.json"}));
    EXPECT_THAT(TempFolder::Read(prefs.File()), testing::Not(testing::HasSubstr("xxx")));
}

TEST_F(PlayerPrefsTest, AFailedSaveIsReportedAndStaysPending) {
    auto blocked = _folder.Path() / "blocked";
    TempFolder::Write(blocked, "a file where the folder should be");
    // Made outside the block so that it also hears the save in the destructor. Three lines in all
    // mean that opening the store logged nothing: a path with no prefs file behind it is an empty
    // store, not an error.
    LogCapture capture;
    {
        PlayerPrefs prefs(blocked);
        prefs.SetInt("coins", 5);
        EXPECT_FALSE(prefs.Save());
        EXPECT_FALSE(prefs.Save());
    }
    ASSERT_EQ(capture.Lines().size(), 3u);  // two saves and the one when the store ends
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Error);
    EXPECT_THAT(capture.Lines()[0].text, testing::HasSubstr("prefs.json"));
    EXPECT_EQ(FileNames(_folder.Path()), (std::vector<std::string>{"blocked"}));
}

TEST_F(PlayerPrefsTest, TextThatIsNotUtf8IsSavedWithReplacements) {
    {
        PlayerPrefs prefs(_folder.Path());
        // The byte 0xff never occurs in UTF-8; it comes back as U+FFFD, and the other key is saved
        // as usual.
        prefs.SetString("name", "ab\xff");
        prefs.SetInt("coins", 3);
        EXPECT_TRUE(prefs.Save());
    }
    PlayerPrefs reloaded(_folder.Path());
    EXPECT_EQ(reloaded.GetString("name", ""), "ab\xEF\xBF\xBD");
    EXPECT_EQ(reloaded.GetInt("coins", 0), 3);
}

TEST_F(PlayerPrefsTest, AnUnreadableFileIsLoggedKeptAsBrokenAndTheStoreStartsEmpty) {
    const std::vector<std::string> unreadable = {
        "",                            // cut off before anything was written
        "{\"coins\": 5",               // cut off in the middle
        "[1, 2]",                      // not an object
        "{\"coins\": 1.5}",            // not an int
        "{\"coins\": 99999999999}",    // too large for an int
        "{\"music\": true}",           // neither int nor string
        "{\"nested\": {\"a\": 1}}",
        "{\"deep\": " + std::string(50000, '[') + std::string(50000, ']') + "}",  // used to overflow the stack
    };
    for (const auto& text : unreadable) {
        SCOPED_TRACE(text.substr(0, 40));
        auto file = _folder.Path() / "prefs.json";
        TempFolder::Write(file, text);
        LogCapture capture;
        {
            PlayerPrefs prefs(_folder.Path());
            // This holds for the cut-off text too, which does contain a coins entry: nothing is
            // salvaged from a file that fails to load.
            EXPECT_FALSE(prefs.HasKey("coins"));
            ASSERT_EQ(capture.Lines().size(), 1u);
            EXPECT_EQ(capture.Lines()[0].level, LogLevel::Error);
            // The copy from the round before is still in the folder and must give way to this one.
            EXPECT_EQ(TempFolder::Read(_folder.Path() / "prefs.json.broken"), text);
            prefs.SetInt("coins", 9);
        }
        EXPECT_EQ(PlayerPrefs(_folder.Path()).GetInt("coins", 0), 9);
        std::filesystem::remove(file);
    }
}

TEST_F(PlayerPrefsTest, AtomicWriteReplacesExistingContentWhole) {
    auto file = _folder.Path() / "save.json";
    TempFolder::Write(file, std::string(5000, 'o'));
    ASSERT_TRUE(engine::platform::WriteFileAtomically(file, "new"));
    EXPECT_EQ(TempFolder::Read(file), "new");
    EXPECT_EQ(FileNames(_folder.Path()), (std::vector<std::string>{"save.json"}));
}

// The throwing form puts the failed step into the exception and leaves the log alone; the other
// returns false and logs one line. Only the start of the message is compared, since the system's
// own reason follows it.
TEST_F(PlayerPrefsTest, AtomicWriteThatThrowsNamesTheFileAndTheStepAndLogsNothing) {
    auto blocked = _folder.Path() / "blocked";
    TempFolder::Write(blocked, "a file where the folder should be");
    LogCapture capture;
    try {
        engine::platform::WriteFileAtomicallyOrThrow(blocked / "save.json", "new");
        FAIL() << "the write went through";
    } catch (const std::system_error& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("Cannot write " + (blocked / "save.json").string() +
                                                      ": creating a temporary file failed: "));
    }
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_FALSE(engine::platform::WriteFileAtomically(blocked / "save.json", "new"));
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_THAT(capture.Lines()[0].text, testing::StartsWith("Cannot write "));
}

TEST_F(PlayerPrefsTest, APipeOrALinkInTheFolderIsKeptAsideWithoutBeingReadOrWrittenThrough) {
    const auto file = _folder.Path() / "prefs.json";
    const auto broken = _folder.Path() / "prefs.json.broken";
    const auto outside = _folder.Path() / "outside.txt";
    TempFolder::Write(outside, "not ours");
    // Each round plants something at the store's path. Reading the pipe would wait for a writer,
    // and reading /dev/zero would never end.
    for (const auto& [plant, reason] : std::vector<std::pair<std::function<void()>, std::string>>{
             {[&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "it is not a regular file"},  // used to hang
             {[&] { std::filesystem::create_symlink("/dev/zero", file); }, "it is a symbolic link"},
         }) {
        SCOPED_TRACE(reason);
        plant();
        const auto planted = std::filesystem::symlink_status(file).type();
        // A link already stands where the copy goes; moving the planted thing there must replace
        // the link, not follow it to outside.txt.
        std::filesystem::create_symlink(outside, broken);
        LogCapture capture;
        {
            PlayerPrefs prefs(_folder.Path());
            EXPECT_FALSE(prefs.HasKey("coins"));
            prefs.SetInt("coins", 2);
        }
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_THAT(capture.Lines()[0].text, testing::HasSubstr(reason));
        // The very thing that was there is kept; the link that stood at the copy's path is gone.
        EXPECT_EQ(std::filesystem::symlink_status(broken).type(), planted);
        // In the link round the types alone prove little, since what stood at the copy's path was
        // a symlink as well; the target tells the two apart.
        if (planted == std::filesystem::file_type::symlink) {
            EXPECT_EQ(std::filesystem::read_symlink(broken), "/dev/zero");
        }
        EXPECT_EQ(TempFolder::Read(outside), "not ours");
        EXPECT_EQ(PlayerPrefs(_folder.Path()).GetInt("coins", 0), 2);
        // Both names must be free before the next round, as mkfifo and create_symlink fail on an
        // existing one.
        std::filesystem::remove(file);
        std::filesystem::remove(broken);
    }
}

// Opening the store is enough to clear leftovers named after prefs.json; the temporary file of
// another save stays.
TEST_F(PlayerPrefsTest, TemporaryFilesOfCutOffSavesAreRemovedAtLoad) {
    TempFolder::Write(_folder.Path() / "prefs.json.tmp-Q1w2E3", "{\"coi");
    TempFolder::Write(_folder.Path() / "savegame.json.tmp-Q1w2E3", "not the store's");
    PlayerPrefs prefs(_folder.Path());
    EXPECT_EQ(FileNames(_folder.Path()), (std::vector<std::string>{"savegame.json.tmp-Q1w2E3"}));
}
