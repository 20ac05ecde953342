/*
 * Gives the savegame tests a real folder, a clock that stands under their control and streams they
 * can push pause and quit events into. A test usually puts a file at the save path, makes a
 * service on it and then compares the files and the captured log. Services made within one test
 * share the folder, clock and streams, so a later one starts from what an earlier one left on
 * disk.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/platform/log_capture.hpp"
#include "engine/rx/subject.hpp"
#include "engine/time/fake_clock.hpp"
#include "game/frame/savegame/savegame_factory.hpp"
#include "game/frame/savegame/savegame_service.hpp"

// A root with something in every record, as a player's file would have.
inline savegame::Savegame PlayedSavegame(const engine::time::IDeviceClock& clock) {
    using namespace savegame;
    using engine::time::DateTime;
    using engine::time::DateTimeKind;
    using engine::time::DateTimeOffset;
    using engine::time::TimeSpan;
    // Starts from a new game so that the board and its rows exist before they are changed; a field
    // not set below keeps its new-game value.
    Savegame savegame = SavegameFactory::Create(clock);
    savegame.Board->Rows[2].Elements = {3, 0, 7, 12, 1};
    savegame.Tutorial = {0, 0, 2, 3, 0, 1, 3, 0, 1};
    savegame.Progress = {9, 10, 4};
    savegame.Collection = {2, {1, 2}, {{1, 3, 2}, {0, -1, 1}}, {1}};
    savegame.Statistics = {14, {{1, 2.0f}, {2, 0.1f}, {9, 123.456f}}};
    savegame.Upgrades = {3, 17};
    // The largest 32-bit unsigned value, which a detour through a signed 32-bit number would
    // spoil.
    savegame.Resources.Coins = 4'294'967'295u;
    savegame.Inventory.Boosters = {{0, 2}, {3, 5}};
    // The two offsets differ, +2:00 and -5:30, so one that was dropped or replaced by the clock's
    // own would show after a round trip.
    savegame.Ads = {DateTimeOffset(DateTime(2024, 3, 4, 22, 0, 0), TimeSpan::FromHours(2)), 3,
                    DateTimeOffset(DateTime(2024, 3, 1, 8, 30, 15, 250), TimeSpan::FromMinutes(-330)), 1};
    savegame.Slots = {25, 310, {2, 0, 1}, -4, DateTime(2024, 3, 5, 9, 0, 0, DateTimeKind::Utc)};
    savegame._quests.ActiveQuests = {{4, 7, DateTimeOffset::MinValue()},
                                     {11, 0, DateTimeOffset(DateTime(2024, 3, 5, 11, 0, 0), TimeSpan::FromHours(2))}};
    savegame.RateUs.RateUsLastShown = DateTime(2024, 2, 29, 23, 59, 59);
    return savegame;
}

// A data folder of its own per test, a clock two hours east of UTC and hand-driven
// app lifecycle streams.
class SavegameTest : public ::testing::Test {
protected:
    SavegameTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        // Names of parameterised tests contain slashes, which would otherwise turn into nested
        // folders.
        for (char& c : name)
            if (c == '/') c = '_';
        folder = std::filesystem::path(::testing::TempDir()) / "fernwick_savegame" / name;
        // Nothing is removed after a test, so what an earlier run left behind has to go before
        // this one starts.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }

    // The shipped elements' bound: 15 configured levels and the four one merge of a
    // whole board adds.
    static constexpr int KMaxElementLevel = 19;

    // Loading happens in the constructor, so any file the service should find must be in place
    // before this call.
    std::unique_ptr<savegame::SavegameService> MakeService(
        savegame::SaveWriting writing = savegame::SaveWriting::AtOnce) {
        return std::make_unique<savegame::SavegameService>(folder.string(), clock, paused.AsObservable(),
                                                           quit.AsObservable(), KMaxElementLevel, writing);
    }

    std::filesystem::path SavePath() const { return folder / "savegame.json"; }
    std::filesystem::path BrokenPath() const { return folder / "savegame.json.broken"; }

    // Binary mode keeps the bytes as they are. A file that is missing reads as empty text, so
    // comparing with a non-empty text fails as it should.
    static std::string ReadText(const std::filesystem::path& path) {
        std::ifstream stream(path, std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        return text.str();
    }
    static void WriteText(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    std::filesystem::path folder;
    // Local time is therefore 12:20:30.5, the first start date a new game gets.
    engine::time::FakeClock clock{engine::time::DateTime(2024, 3, 5, 10, 20, 30, 500, engine::time::DateTimeKind::Utc),
                                  engine::time::TimeSpan::FromHours(2)};
    engine::rx::Subject<bool> paused;
    engine::rx::Subject<engine::rx::Unit> quit;
    engine::platform::LogCapture log;
};
