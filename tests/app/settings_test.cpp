// The settings popup and the reminders on the real executable: a switch set in the
// popup holds after a restart, and leaving the app schedules the reminders in the
// desktop's notification centre.
#include <gtest/gtest.h>

#include "tests/app/fernwick_run.hpp"

namespace app_tests {
namespace {

// Plays scripted sessions on the real executable and then reads the UI dumps, preferences and
// notification file they leave on the device. The constants are frame numbers which ToTheSettings,
// Shot and the tests turn into script lines and capture options, so they must keep their order:
// each tap needs the screen that the one before it opened. Both runs of a test share one
// FernwickDevice, which is how the second run finds the files of the first.
constexpr int KPressPlay = 220;
constexpr int KPressSettings = 460;
constexpr int KPressMusic = 520;
// Must stay after KPressMusic and before KSessionEnd, or the capture would show the old switch or
// never be taken.
constexpr int KSettingsShown = 540;
constexpr int KMinimize = 560;
constexpr int KSessionEnd = 600;

// Only the first start on a device has to accept the consent notice; a later one begins at the
// play button. The text ends with a newline so that a caller can append further actions, as the
// music test does.
std::string ToTheSettings(bool firstStart) {
    return std::string(firstStart ? "60 tap acceptButton\n" : "") + std::to_string(KPressPlay) +
           " tap WelcomeScreenView/playButton\n" + std::to_string(KPressSettings) + " tap MapView/settingsButton\n";
}

// Both captures name the same frame, so the dump and the picture describe one moment: "switched"
// gives 540:…switched.json and 540:…switched.png.
std::vector<std::string> Shot(const FernwickDevice& device, const std::string& name) {
    const auto at = std::to_string(KSettingsShown) + ":";
    return {"--ui-dump", at + device.File(name + ".json").string(), "--screenshot",
            at + device.File(name + ".png").string()};
}

TEST(FernwickSettings, MusicSwitchedOffInTheSettingsStaysOffAfterARestart) {
    FernwickDevice device("SettingsMusicOff");
    const auto first = device.Run(KSessionEnd,
                                  ToTheSettings(true) + std::to_string(KPressMusic) +
                                      " tap SettingsPopupView/Content/musicToggle\n",
                                  Shot(device, "switched"));
    ASSERT_EQ(first.exitCode, 0) << first.log;
    const auto switched = device.ReadJson("switched.json");
    EXPECT_EQ(TextsOf(switched, "SettingsPopupView/Content/musicToggle/state"), std::vector<std::string>{"OFF"});
    // The sound switch serves as a control: the tap must change the music alone.
    EXPECT_EQ(TextsOf(switched, "SettingsPopupView/Content/soundToggle/state"), std::vector<std::string>{"ON"});
    EXPECT_GT(DistinctColours(device.File("switched.png")), 8);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(device.ReadJson("prefs.json").value("MusicVolume", -1), 0);

    // This script never touches the music switch, so OFF can only come from what the first run
    // stored.
    const auto second = device.Run(KSessionEnd, ToTheSettings(false), Shot(device, "restarted"));
    ASSERT_EQ(second.exitCode, 0) << second.log;
    EXPECT_EQ(TextsOf(device.ReadJson("restarted.json"), "SettingsPopupView/Content/musicToggle/state"),
              std::vector<std::string>{"OFF"});
}

TEST(FernwickReminders, LeavingSchedulesTheRemindersAndTheNextStartCancelsThem) {
    FernwickDevice device("Reminders");
    const auto left = device.Run(KSessionEnd, "60 tap acceptButton\n" + std::to_string(KMinimize) + " minimize\n");
    ASSERT_EQ(left.exitCode, 0) << left.log;
    const auto centre = device.ReadJson("notifications.json");
    EXPECT_EQ(centre.at("permission"), "granted");
    ASSERT_EQ(centre.at("scheduled").size(), 3u);
    EXPECT_EQ(device.ReadJson("prefs.json").contains("PushNotifications.ScheduleCache"), true);

    // Passing the id of a reminder that is still scheduled imitates a start from a notification
    // that the tray does not hold.
    const int first = centre.at("scheduled")[0].at("id").get<int>();
    const auto back = device.Run(60, {}, {"--from-notification", std::to_string(first)});
    ASSERT_EQ(back.exitCode, 0) << back.log;
    EXPECT_NE(back.log.find("No notification " + std::to_string(first) + " is in the tray"), std::string::npos)
        << "a reminder a day ahead has not been shown yet";
    // The start cancelled the three; quitting scheduled three new ones.
    const auto again = device.ReadJson("notifications.json").at("scheduled");
    ASSERT_EQ(again.size(), 3u);
    // With ids given out in a row, the old three are first to first + 2. If first is 1, they are
    // 1, 2 and 3, and each new id must be above 3; a leftover reminder would fail here.
    for (const auto& reminder : again) EXPECT_GT(reminder.at("id").get<int>(), first + 2);
}

}  // namespace
}  // namespace app_tests
