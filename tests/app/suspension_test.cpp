// The game stands still while it is away, as a phone suspends an app under an ad's
// activity or on the home screen: nothing of it advances while the desktop ad
// stand-in shows or the window is minimised, and what the ad earned reaches the
// game as it comes back.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/app/fernwick_run.hpp"
#include "tests/app/first_session.hpp"

namespace app_tests {
namespace {

// The level-won panel's double reward: the ad opens on the tap, earns its reward
// five seconds later (at the ad's 30 frames a second) and is closed well after.
constexpr int KPressDouble = KPressNext;
constexpr int KUnderTheAd = 1700;
constexpr int KCloseAd = 1710;
constexpr int KDoubled = 1750;
constexpr int KAdSessionEnd = 2400;

TEST(FernwickSuspension, ThePanelWaitsBehindTheAdAndDoublesTheRewardWhenItCloses) {
    FernwickDevice device("SuspendedUnderTheAd");
    std::ostringstream script;
    script << ToTheFirstLevel() << Chain(KFirstChain, TheRow()) << Chain(KSecondChain, TheDiagonal())
           << KPressDouble << " tap WinLevelView/levelRewardView/getDoubleButton\n"
           << KCloseAd << " tap AdOverlayView/closeButton\n";
    const auto run = device.Run(KAdSessionEnd, script.str(),
                                Capture(device, {{KUnderTheAd, "under-ad"}, {KDoubled, "doubled"}}));
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(run.log.find("action skipped"), std::string::npos) << run.log;

    const auto underTheAd = device.ReadJson("under-ad.json");
    EXPECT_TRUE(HasNode(underTheAd, "AdOverlayView/closeButton"));
    EXPECT_EQ(TextsOf(underTheAd, "AdOverlayView/countdownText"),
              std::vector<std::string>{"Reward earned - close the ad"});
    EXPECT_EQ(TextsOf(underTheAd, "levelRewardView/rewardAmountText"), std::vector<std::string>{"250"})
        << "the panel waits, as it was when the ad opened";

    const auto doubled = device.ReadJson("doubled.json");
    EXPECT_FALSE(HasNode(doubled, "AdOverlayView/closeButton"));
    EXPECT_EQ(TextsOf(doubled, "levelRewardView/rewardAmountText"), std::vector<std::string>{"500"})
        << "the player sees the doubled reward once back";
    EXPECT_EQ(device.ReadJson("savegame.json")["Progress"]["Level"], 2);
}

// Just after the first chain, while its goal element flies and the board refills.
constexpr int KMinimise = 820;
constexpr int KAway = 200;
constexpr int KLooked = 830;

TEST(FernwickSuspension, AMinimisedGameResumesWhereItWasLeft) {
    const std::string play = ToTheFirstLevel() + Chain(KFirstChain, TheRow());
    FernwickDevice straight("StraightThrough");
    const auto plain = straight.Run(KLooked + KAway + 10, play,
                                    Capture(straight, {{KLooked, "looked"}, {KLooked + KAway, "later"}}));
    ASSERT_EQ(plain.exitCode, 0) << plain.log;
    ASSERT_TRUE(straight.ReadJson("looked.json")["nodes"] != straight.ReadJson("later.json")["nodes"])
        << "the moment looked at must be one that changes";

    FernwickDevice away("MinimisedAfterAMerge");
    const auto minimised =
        away.Run(KLooked + KAway + 10,
                 play + std::to_string(KMinimise) + " minimize\n" + std::to_string(KMinimise + KAway) + " restore\n",
                 Capture(away, {{KLooked + KAway, "back"}}));
    ASSERT_EQ(minimised.exitCode, 0) << minimised.log;
    EXPECT_TRUE(away.ReadJson("back.json")["nodes"] == straight.ReadJson("looked.json")["nodes"])
        << "the frames spent minimised are frames the game never saw";
}

}  // namespace
}  // namespace app_tests
