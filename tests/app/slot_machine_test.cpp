// The slot machine on the real executable, from a save prepared at its unlock
// level: the level's start unlocks it, the HUD's slot button opens it, the two
// scripted tutorial spins and one drawn spin are played, and the save file keeps
// the spins, the reel stops and the refill timer.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/time/round_trip_text.hpp"
#include "engine/time/time_span.hpp"
#include "tests/app/fernwick_run.hpp"

namespace app_tests {
namespace {

constexpr int KConsentTaken = 100;
constexpr int KPressPlay = 20;
constexpr int KPressLevel = 280;
constexpr int KOpenSlots = 660;
constexpr int KSlotsOpen = 700;
// Each spin takes 3.8 s, that is 228 frames, until its reward shows.
constexpr int KFirstSpin = 720;
constexpr int KSecondSpin = 980;
constexpr int KDrawnSpin = 1240;
constexpr int KMidSpin = KDrawnSpin + 60;
constexpr int KSessionEnd = 1520;

// A player at the start of level 6, the slot machine's unlock level, past the
// connect tutorial, with a board to play.
void PrepareUnlockLevel(const FernwickDevice& device) {
    auto save = device.ReadJson("savegame.json");
    save["Tutorial"]["ConnectTutorial"] = 0;
    save["Progress"] = {{"Level", 6}, {"HighestUnlockedLevel", 6}, {"TargetProgress", 0}};
    save["Board"] = PlayableBoard();
    std::ofstream(device.File("savegame.json")) << save.dump();
}

std::string SlotSession() {
    std::ostringstream script;
    script << KPressPlay << " tap WelcomeScreenView/playButton\n"
           << KPressLevel << " tap MapLevelView_6/button\n"
           << KOpenSlots << " tap slotButton\n"
           << KFirstSpin << " tap spinButton\n"
           << KSecondSpin << " tap spinButton\n"
           << KDrawnSpin << " tap spinButton\n";
    return script.str();
}

TEST(FernwickSlotMachine, TheUnlockLevelOpensTheMachineWhoseSpinsReachTheSaveFile) {
    FernwickDevice device("SlotMachine");
    ASSERT_EQ(device.Run(KConsentTaken, "60 tap acceptButton\n").exitCode, 0);
    PrepareUnlockLevel(device);

    const auto before = std::chrono::system_clock::now();
    std::vector<std::string> shots{"--ui-dump", std::to_string(KSlotsOpen) + ":" + device.File("open.json").string(),
                                   "--screenshot", std::to_string(KMidSpin) + ":" + device.File("spin.png").string(),
                                   "--ui-dump", std::to_string(KSessionEnd - 5) + ":" + device.File("end.json").string()};
    const auto run = device.Run(KSessionEnd, SlotSession(), shots);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(run.log.find("action skipped"), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("[error]"), std::string::npos) << run.log;

    EXPECT_TRUE(HasNode(device.ReadJson("open.json"), "SlotMachineView/canvas/spinButton"));
    EXPECT_GT(DistinctColours(device.File("spin.png")), 8) << "the machine mid-spin is drawn";
    EXPECT_EQ(TextsOf(device.ReadJson("end.json"), "SlotMachineView/canvas/rewardText").size(), 1u);

    const auto save = device.ReadJson("savegame.json");
    EXPECT_EQ(save["Tutorial"]["SlotsTutorial"], 0) << "finished by the first spin";
    const auto slots = save["Slots"];
    EXPECT_EQ(slots["UsedSpins"], 3);
    // Ten to start, three spent, ten won by the second scripted spin, and whatever
    // the drawn spin paid.
    EXPECT_GE(slots["Spins"].get<int>(), 17);
    EXPECT_GE(save["Resources"]["Coins"].get<int>(), 150) << "the first scripted spin's three big coins";
    ASSERT_EQ(slots["SlotColumnPositions"].size(), 3u);
    for (const auto& stop : slots["SlotColumnPositions"]) {
        EXPECT_GE(stop.get<int>(), 0);
        EXPECT_LT(stop.get<int>(), 6);
    }
    // The refill's hour started when the first spin took the count below ten, and is
    // written in UTC.
    const auto start = slots["SpinTimerStartTime"].get<std::string>();
    EXPECT_EQ(start.back(), 'Z') << start;
    const auto parsed = engine::time::ParseRoundTrip(start, engine::time::TimeSpan::Zero());
    ASSERT_TRUE(parsed) << start;
    const auto unixSeconds = [](std::chrono::system_clock::time_point at) {
        return std::chrono::duration_cast<std::chrono::seconds>(at.time_since_epoch()).count();
    };
    constexpr int64_t KUnixEpoch = 621'355'968'000'000'000;  // 1970-01-01 in ticks from year 1
    const int64_t started = (parsed->Ticks() - KUnixEpoch) / engine::time::TimeSpan::KTicksPerSecond;
    EXPECT_GE(started, unixSeconds(before) - 1);
    EXPECT_LE(started, unixSeconds(std::chrono::system_clock::now()) + 1);
}

}  // namespace
}  // namespace app_tests
