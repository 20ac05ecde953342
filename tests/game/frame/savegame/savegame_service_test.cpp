/*
 * Runs the savegame service against real files and compares the file's text, the log and the root
 * in memory after each step. Making a service already loads the file or writes a new game, so many
 * tests prepare the file first and build the service afterwards. The first group uses a service
 * that writes within the call to save; the group built on OncePerFrameSavegameTest collects saves
 * until a tick hands them to a writer thread, so those tests need a pause, a quit or the service's
 * end before they can rely on the file. Failed writes are provoked by a file size limit that
 * covers the whole process, the writer thread included.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <vector>

#include "engine/di/context.hpp"
#include "game/frame/savegame/savegame_factory.hpp"
#include "game/frame/savegame/savegame_installer.hpp"
#include "game/frame/savegame/savegame_serializer.hpp"
#include "savegame_test_fixture.hpp"

using namespace savegame;
using engine::time::DateTime;
using engine::time::DateTimeKind;
using engine::time::DateTimeOffset;
using engine::time::TimeSpan;

namespace {

// Directory order is unspecified. The callers compare with a list of one name, so it does not
// matter to them; a longer list would have to be sorted.
std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

// While it lives, no file of this process may grow past a few bytes: writes beyond
// fail with "File too large" instead of stopping the process.
class FileSizeLimit final {
public:
    // The old limit is read first because its hard part is reused: an unprivileged process may
    // raise its soft limit again only up to the hard one. The signal is ignored before the limit
    // drops, since SIGXFSZ would otherwise end the process at the first write too large.
    FileSizeLimit() {
        getrlimit(RLIMIT_FSIZE, &_previous);
        _previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit tiny{8, _previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    // A copy would restore the limit when it died, while the first object still relied on it.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    // Undone in reverse: the limit goes up before the old handler returns, so at no moment is the
    // low limit paired with a handler that may end the process.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_previous);
        std::signal(SIGXFSZ, _previousHandler);
    }

private:
    rlimit _previous{};
    void (*_previousHandler)(int) = nullptr;
};

// The exact bytes of a new game under the fixture's clock: 10:20:30.5 UTC, two hours east, gives
// the 12:20:30.5+02:00 below. The order of keys and the format of numbers count too, so a new
// field or a changed default in the factory or the serializer has to be repeated here.
const char* const KFirstStart =
    R"({"Version":4,"AppFirstStartedDateTime":"2024-03-05T12:20:30.5+02:00","Board":{"Rows":[)"
    R"({"Elements":[1,1,1,1,1]},{"Elements":[0,0,0,0,0]},{"Elements":[0,0,0,0,0]},{"Elements":[0,0,0,0,0]},)"
    R"({"Elements":[0,0,0,0,0]}]},"Tutorial":{"ConnectTutorial":1,"OrganizeBoosterTutorial":1,)"
    R"("WallpapersTutorial":1,"UpgradeTutorial":1,"EvolveBoosterTutorial":1,"CombineBoosterTutorial":1,)"
    R"("SwapBoosterTutorial":1,"SlotsTutorial":1,"QuestsTutorial":1},"Progress":{"Level":1,)"
    R"("HighestUnlockedLevel":1,"TargetProgress":0},"Collection":{"HighestDiscoveredElementTier":0,)"
    R"("ClaimedAlbumTiers":[],"CollectedWallpapers":[],"ClaimedWallpaperChapters":[]},"Statistics":{)"
    R"("LongestConnect":0,"Levels":[]},"Upgrades":{"MinimumElementLevel":1,"TargetProgress":0},"Resources":{)"
    R"("Coins":0},"Inventory":{"Boosters":[]},"Ads":{"SpinsPackageLastRewardedDateTime":)"
    R"("0001-01-01T00:00:00+00:00","SpinsPackageAdsWatched":0,"CoinPackageLastRewardedDateTime":)"
    R"("0001-01-01T00:00:00+00:00","CoinPackageAdsWatched":0},"Slots":{"Spins":10,"UsedSpins":0,)"
    R"("SlotColumnPositions":[0,0,0],"OfflineSpins":0,"SpinTimerStartTime":"0001-01-01T00:00:00Z"},)"
    R"("_quests":{"ActiveQuests":[]},"RateUs":{"RateUsLastShown":"0001-01-01T00:00:00"}})";

}  // namespace

TEST_F(SavegameTest, FirstStartWritesTheNewGameExactlyAndLogsNothing) {
    auto service = MakeService();
    EXPECT_EQ(ReadText(SavePath()), KFirstStart);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(std::filesystem::exists(BrokenPath()));
    EXPECT_EQ(FileNames(folder), (std::vector<std::string>{"savegame.json"}));  // no temporary file left
    EXPECT_EQ(service->SavegamePath(), SavePath().string());
}

// The timer starts at local 0001-01-01T00:00 turned into UTC. At -5 hours that is 05:00 on the
// same day; at +2 it would fall two hours before the first representable instant, so it stays at
// the minimum.
TEST_F(SavegameTest, NewGameSpinTimerIsTheLocalMinimumInUtcAndClampedEastOfUtc) {
    struct Case {
        double offsetHours;
        const char* expected;
    };
    for (const Case& c : {Case{2, "0001-01-01T00:00:00Z"}, Case{0, "0001-01-01T00:00:00Z"},
                          Case{-5, "0001-01-01T05:00:00Z"}}) {
        clock.SetLocalOffset(TimeSpan::FromHours(c.offsetHours));
        const auto document = SavegameSerializer::ToJson(SavegameFactory::Create(clock), clock.LocalOffset());
        EXPECT_EQ(document["Slots"]["SpinTimerStartTime"], c.expected) << c.offsetHours;
    }
}

TEST_F(SavegameTest, AFileWrittenByTheGameLoadsEqualAndResavesByteIdentical) {
    const Savegame played = PlayedSavegame(clock);
    const std::string text = SavegameSerializer::ToText(played, clock.LocalOffset());
    // Whole minutes keep their ".0", and 0.1f is written as 0.1 rather than with the digits it
    // would show when widened to a double. Either slip would break the byte comparison below.
    EXPECT_NE(text.find(R"({"Level":1,"MinutesToComplete":2.0})"), std::string::npos);
    EXPECT_NE(text.find(R"("MinutesToComplete":0.1})"), std::string::npos);
    WriteText(SavePath(), text);

    auto service = MakeService();
    EXPECT_EQ(service->GetSavegame(), played);
    EXPECT_EQ(ReadText(SavePath()), text);
    service->Save(true);
    EXPECT_EQ(ReadText(SavePath()), text);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SavegameTest, PreSaveCallbackRunsOnceBeforeEachSaveThatDoesNotIgnoreIt) {
    auto service = MakeService();
    engine::rx::CompositeDisposable scope;
    int calls = 0;
    // The subscriber gets a pointer to the live root before it is turned into text, so on the
    // first save 70 + 1 lands in the file as 71.
    scope.Add(service->PreSaveCallback().Subscribe([&](Savegame* root) {
        ++calls;
        root->Resources.Coins = 70 + calls;  // what a subscriber changes goes into the file being written
    }));

    service->Save(false);
    EXPECT_EQ(calls, 1);
    EXPECT_NE(ReadText(SavePath()).find(R"("Coins":71)"), std::string::npos);

    // Neither a save told to ignore the callback nor a reset asks the subscribers: the count stays
    // at 1, and the file is the plain new game without the subscriber's coins.
    service->Save(true);
    service->ResetSavegame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ReadText(SavePath()), KFirstStart);
}

TEST_F(SavegameTest, GoingToTheBackgroundAndQuittingSaveButReturningDoesNot) {
    auto service = MakeService();
    service->Initialize();
    // Reads the file afresh on each call, so it shows what was written and not what the root
    // holds.
    const auto coinsInFile = [&] {
        return SavegameSerializer::FromJson(nlohmann::ordered_json::parse(ReadText(SavePath())), clock.LocalOffset(),
                                            KMaxElementLevel)
            .Resources.Coins;
    };

    service->GetSavegame().Resources.Coins = 5;
    paused.OnNext(false);
    EXPECT_EQ(coinsInFile(), 0u);
    paused.OnNext(true);
    EXPECT_EQ(coinsInFile(), 5u);

    service->GetSavegame().Resources.Coins = 6;
    quit.OnNext({});
    EXPECT_EQ(coinsInFile(), 6u);
    // A value the file must not take on: if the second quit still saved, 7 would replace the 6.
    service->GetSavegame().Resources.Coins = 7;
    quit.OnNext({});  // the quit stream is taken once
    EXPECT_EQ(coinsInFile(), 6u);
}

TEST_F(SavegameTest, TheGameContextBindsTheLoadedRootAndItsEndSaves) {
    auto context = engine::di::Context::CreateRoot();
    context->Bind<SavegameService>([this](engine::di::Context&) { return MakeService(); })
        .As<ISavegameService>()
        .AsSelf();
    // Resolved before the installer runs, because the installer is built around this very service.
    auto service = context->Resolve<ISavegameService>();
    context->Install(SavegameInstaller(service));
    context->Start();

    auto root = context->Resolve<Savegame>();
    // Compares addresses: the context must hand out the service's own root, as changes made to a
    // copy would never be saved.
    EXPECT_EQ(root.get(), &service->GetSavegame());
    root->Progress.Level = 3;
    paused.OnNext(false);
    EXPECT_EQ(ReadText(SavePath()), KFirstStart);

    // No save was asked for since the level changed, so the 3 can reach the file only through the
    // end of the context.
    context->End();
    EXPECT_NE(ReadText(SavePath()).find(R"("Progress":{"Level":3,)"), std::string::npos);
}

TEST_F(SavegameTest, ResetAndQuickLoadReplaceTheRootWhileHoldersKeepTheOldOne) {
    auto service = MakeService();
    auto held = service->SharedSavegame();
    held->Resources.Coins = 40;

    service->ResetSavegame();
    // These are pointers, so the check is for another object, not for other contents. Whoever
    // still holds the old root can go on reading it, but changes made there no longer reach the
    // file.
    EXPECT_NE(service->SharedSavegame(), held);
    EXPECT_EQ(held->Resources.Coins, 40u);
    EXPECT_EQ(service->GetSavegame().Resources.Coins, 0u);

    const std::string text = SavegameSerializer::ToText(PlayedSavegame(clock), clock.LocalOffset());
    EXPECT_TRUE(service->LoadSavegame(text));
    EXPECT_EQ(service->GetSavegame(), PlayedSavegame(clock));
    EXPECT_EQ(ReadText(SavePath()), text);
}

// A game handed in to be loaded is checked before anything is replaced: the file,
// the root and no copy aside are touched by one that cannot be used.
TEST_F(SavegameTest, LoadingATextThatIsNoGameLogsOnceAndChangesNothing) {
    // The texts fail at different points: no JSON at all, the wrong kind of value, broken syntax,
    // a missing version and a field of the wrong type. The cut at 40 characters falls right after
    // the opening quote of the first date.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"not an object", "[1,2]"},
        {"cut off", std::string(KFirstStart).substr(0, 40)},
        {"no version", R"({"Board":{}})"},
        {"bad record", R"({"Version":4,"Progress":{"Level":"three"}})"},
    };
    for (const auto& [name, text] : cases) {
        auto service = MakeService();
        // Twelve coins tell this root and file from a new game, so falling back to a new game
        // unnoticed would show.
        service->GetSavegame().Resources.Coins = 12;
        service->Save(true);
        const std::string before = ReadText(SavePath());
        const auto root = service->SharedSavegame();
        // The log lives as long as the test and gains one line per round, so the count is taken
        // relative to this.
        const std::size_t linesBefore = log.Lines().size();

        EXPECT_FALSE(service->LoadSavegame(text)) << name;
        EXPECT_EQ(service->SharedSavegame(), root) << name;
        EXPECT_EQ(service->GetSavegame().Resources.Coins, 12u) << name;
        EXPECT_EQ(ReadText(SavePath()), before) << name;
        EXPECT_FALSE(std::filesystem::exists(SavePath().string() + ".broken")) << name;
        ASSERT_EQ(log.Lines().size(), linesBefore + 1) << name;
        EXPECT_TRUE(log.Lines().back().text.starts_with("Error loading Savegame. Keeping the current Savegame: "))
            << name << ": " << log.Lines().back().text;
    }
}

TEST_F(SavegameTest, AFailedSaveIsLoggedAndKeepsThePreviousFileAndTheRoot) {
    auto service = MakeService();
    service->GetSavegame().Resources.Coins = 9;
    {
        // The inner braces end the limit before the checks, so only the save meets it.
        FileSizeLimit full;  // the temporary file cannot be written
        service->Save(false);
    }

    EXPECT_EQ(ReadText(SavePath()), KFirstStart);
    EXPECT_EQ(service->GetSavegame().Resources.Coins, 9u);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::platform::LogLevel::Error);
    EXPECT_TRUE(log.Lines()[0].text.starts_with("Error saving Savegame: ")) << log.Lines()[0].text;
}

// Saving once a frame, as the game does.
class OncePerFrameSavegameTest : public SavegameTest {
protected:
    uint32_t CoinsInFile() const {
        return SavegameSerializer::FromJson(nlohmann::ordered_json::parse(ReadText(SavePath())), clock.LocalOffset(),
                                            KMaxElementLevel)
            .Resources.Coins;
    }

    // Set up after the base fixture is complete, so the folder, clock and streams exist already.
    // It is also destroyed before them, which matters as the service finishes its writing while it
    // is being destroyed.
    std::unique_ptr<SavegameService> service = MakeService(SaveWriting::OncePerFrame);
};

TEST_F(OncePerFrameSavegameTest, TheSavesOfAFrameAreWrittenTogetherAtTheNextTick) {
    engine::rx::CompositeDisposable scope;
    int callbacks = 0;
    scope.Add(service->PreSaveCallback().Subscribe([&](Savegame*) { ++callbacks; }));
    service->GetSavegame().Resources.Coins = 1;
    service->Save(false);
    // Both saves fall into one frame, so the file gets the later state, 2, and never needs to hold
    // 1.
    service->GetSavegame().Resources.Coins = 2;
    service->Save(false);
    EXPECT_EQ(callbacks, 2) << "each save still asks its subscribers first";
    EXPECT_EQ(CoinsInFile(), 0u) << "nothing is written within the frame";

    service->Tick();
    // The write under way must carry the coins as they were at the tick. Were the root read later
    // on the writer, or saved once more at the end, the file would show 3.
    service->GetSavegame().Resources.Coins = 3;  // after the tick: the next frame's business
    service.reset();                             // waits for the write under way, and saves nothing more
    EXPECT_EQ(CoinsInFile(), 2u);
    EXPECT_EQ(FileNames(folder), std::vector<std::string>{"savegame.json"});
}

TEST_F(OncePerFrameSavegameTest, ASaveStillDueWhenTheServiceEndsIsWritten) {
    service->GetSavegame().Resources.Coins = 6;
    service->Save(false);
    // No tick has come since the save, so the write has not been handed over; the destructor has
    // to do it itself.
    service.reset();
    EXPECT_EQ(CoinsInFile(), 6u);
}

TEST_F(OncePerFrameSavegameTest, ALoadedFileIsNotOverwrittenByTheWriteUnderWay) {
    service->GetSavegame().Resources.Coins = 7;
    service->Save(false);
    service->Tick();
    // The write of 7 may or may not have landed yet. Either version will do, as the coins are set
    // to 8 before loading.
    auto loaded = nlohmann::ordered_json::parse(ReadText(SavePath()));
    loaded["Resources"]["Coins"] = 8;
    service->LoadSavegame(loaded.dump());
    // Waits for outstanding writes, so an older one landing late would be seen as 7.
    service.reset();
    EXPECT_EQ(CoinsInFile(), 8u);
}

TEST_F(OncePerFrameSavegameTest, GoingToTheBackgroundOrQuittingWritesBeforeItReturnsAfterTheWriteUnderWay) {
    service->Initialize();
    service->GetSavegame().Resources.Coins = 3;
    service->Save(false);
    service->Tick();  // on the writer
    service->GetSavegame().Resources.Coins = 4;
    service->Save(false);
    // No tick follows, as a game in the background may not get another frame. The handler has to
    // let the write of 3 finish and then write 4 itself before it returns.
    paused.OnNext(true);
    EXPECT_EQ(CoinsInFile(), 4u) << "the older write never lands over it";

    service->GetSavegame().Resources.Coins = 5;
    // Nothing called Save after the 5 was set; quitting saves the root by itself.
    quit.OnNext({});
    EXPECT_EQ(CoinsInFile(), 5u);
}

TEST_F(OncePerFrameSavegameTest, AFailedWriteIsLoggedOnTheMainThreadAndKeepsThePreviousFile) {
    service->Initialize();
    service->GetSavegame().Resources.Coins = 9;
    {
        FileSizeLimit full;
        service->Save(false);
        service->Tick();
        paused.OnNext(true);  // waits for the failed write, then fails itself
    }
    EXPECT_EQ(ReadText(SavePath()), KFirstStart);
    // One line comes from the write handed over by the tick, the other from the save that the
    // pause makes.
    ASSERT_EQ(log.Lines().size(), 2u);
    for (const auto& line : log.Lines())
        EXPECT_TRUE(line.text.starts_with("Error saving Savegame: ")) << line.text;
}

TEST(StatisticsSavegameTest, GetLevelStatisticsFindsTheEntryOrAppendsOne) {
    StatisticsSavegame statistics{0, {{3, 1.5f}, {5, 2.0f}}};
    EXPECT_EQ(statistics.GetLevelStatistics(5).MinutesToComplete, 2.0f);
    // Level 8 has no entry, so one with zero minutes is appended and returned. The size of 3
    // checked below also shows that looking up level 5 added nothing.
    auto& added = statistics.GetLevelStatistics(8);
    EXPECT_EQ(added, (LevelStatisticsSavegame{8, 0.0f}));
    EXPECT_EQ(statistics.Levels.size(), 3u);
}
