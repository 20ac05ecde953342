/*
 * Takes the reminders through leaving, returning, quitting and restarting the app and checks what
 * is scheduled, cached and logged. On leaving, the scheduler has the factory make reminders and
 * passes them to the service, which caches them in the preferences and schedules them through the
 * connection in the desktop centre. On return or at the next start the cached ids are used to
 * cancel them. Preferences and centre keep their state in one scratch folder, which is how a test
 * restarts the app: it stops the world and starts it again over the same files. The last tests
 * cover the centre's own file.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/app_lifecycle.hpp"
#include "engine/platform/atomic_file.hpp"
#include "engine/platform/text_file.hpp"
#include "engine/platform/log_capture.hpp"
#include "engine/platform/player_prefs.hpp"
#include "engine/platform/random.hpp"
#include "engine/time/fake_clock.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/services/notifications/android_push_notification_connection.hpp"
#include "game/services/notifications/desktop_notification_centre.hpp"
#include "game/services/notifications/push_notification_config.hpp"
#include "game/services/notifications/push_notification_scheduler.hpp"
#include "tests/support/headless_world.hpp"

namespace notifications {
namespace {

using engine::time::DateTime;
using engine::time::DateTimeKind;
using engine::time::TimeSpan;

// The seven-day reminder has two texts and one is picked at random, so tests using this set check
// titles only where there is a single text.
constexpr const char* KConfig = R"({"channelId": "reminders", "channelName": "Reminders", "pushNotifications": [
    {"type": "Inactive1d", "textVariants": [{"title": "One", "text": "a day"}]},
    {"type": "Inactive3d", "textVariants": [{"title": "Three", "text": "days"}]},
    {"type": "Inactive7d", "textVariants": [{"title": "Seven", "text": "days"}, {"title": "Week", "text": "later"}]}]})";

// Matches a part of a line, which lets tests leave out changing pieces such as times.
bool Logged(const engine::platform::LogCapture& capture, const std::string& part) {
    for (const auto& line : capture.Lines()) {
        if (line.text.find(part) != std::string::npos) return true;
    }
    return false;
}

// The game context's reminders over the desktop centre, with a fake clock two hours
// east of UTC; `Start` builds them as a start of the app does.
struct RemindersWorld {
    // Inside the parentheses config means the parameter, not the member it initialises.
    explicit RemindersWorld(const std::string& name, const char* config = KConfig)
        : folder(test_support::ScratchFolder("reminders", name)), config(PushNotificationConfig::Parse(config)) {}

    // Folder, settings, clock, lifecycle and random numbers survive a restart; everything else is
    // rebuilt from the files. The objects are made in the order in which they refer to each other.
    // The answer is what the centre will reply if it has to ask for permission, and openedFrom is
    // the id of the reminder that launched the app.
    void Start(NotificationPermission answer = NotificationPermission::Granted,
               std::optional<int64_t> openedFrom = std::nullopt) {
        Stop();
        prefs = std::make_unique<engine::platform::PlayerPrefs>(folder);
        centre = std::make_unique<DesktopNotificationCentre>(folder / DesktopNotificationCentre::KFileName, clock,
                                                             openedFrom, answer);
        connection = std::make_unique<AndroidPushNotificationConnection>(config, *centre);
        persistence = std::make_unique<PushNotificationPersistence>(*prefs, clock);
        disposer = std::make_unique<lifetime::Disposer>();
        service = std::make_unique<PushNotificationService>(*connection, clock, *persistence, lifecycle, *disposer);
        factory = std::make_unique<PushNotificationFactory>(config, random);
        scheduler = std::make_unique<PushNotificationScheduler>(*service, *factory, clock, lifecycle, *disposer);
        // The service comes first because the scheduler hands its reminders to it.
        service->Initialize();
        scheduler->Initialize();
    }

    void Stop() {
        // Comes before the resets because the lifecycle outlives these objects: a handler still
        // attached would be called on a destroyed service at the next pause. On the first Start
        // there is nothing to dispose yet.
        if (disposer) disposer->Dispose();
        // Users go before what they use, the reverse of Start. The disposer goes last, as the
        // service and the scheduler were given references to it.
        scheduler.reset();
        factory.reset();
        service.reset();
        persistence.reset();
        connection.reset();
        centre.reset();
        prefs.reset();
        disposer.reset();
    }

    // A missing entry reads as an empty list, like a cache that was cleared. Call it only between
    // Start and Stop, while the preferences exist.
    nlohmann::json Cache() const {
        return nlohmann::json::parse(prefs->GetString(PushNotificationPersistence::KScheduleCacheKey, "[]"));
    }

    std::filesystem::path folder;
    PushNotificationConfig config;
    // 22:30 UTC on 1 March is 00:30 on 2 March on the local clock. The two dates differ, so mixing
    // up UTC and local time would show in the expected fire times.
    engine::time::FakeClock clock{DateTime(2026, 3, 1, 22, 30, 0, DateTimeKind::Utc), TimeSpan::FromHours(2)};
    engine::platform::AppLifecycle lifecycle;
    engine::platform::Random random{7};
    std::unique_ptr<engine::platform::PlayerPrefs> prefs;
    std::unique_ptr<DesktopNotificationCentre> centre;
    std::unique_ptr<AndroidPushNotificationConnection> connection;
    std::unique_ptr<PushNotificationPersistence> persistence;
    // Declared before the service and the scheduler, so it is also destroyed after them if a test
    // ends without Stop.
    std::unique_ptr<lifetime::Disposer> disposer;
    std::unique_ptr<PushNotificationService> service;
    std::unique_ptr<PushNotificationFactory> factory;
    std::unique_ptr<PushNotificationScheduler> scheduler;
};

TEST(RemindersTest, LeavingSchedulesOneThreeAndSevenDaysAheadOnTheLocalClockAndReturningCancelsThem) {
    RemindersWorld world("leave-and-return");
    world.Start();
    // Pausing is how the app learns that the player left; this is what triggers the scheduling.
    world.lifecycle.SetPaused(true);

    const auto& scheduled = world.centre->Scheduled();
    ASSERT_EQ(scheduled.size(), 3u);
    // The clock stands still unless a test moves it, so the fire times can be compared exactly.
    const auto localNow = world.clock.LocalNow();
    EXPECT_EQ(scheduled[0].Title, "One");
    EXPECT_EQ(scheduled[0].FireTime, localNow.AddDays(1));
    EXPECT_EQ(scheduled[1].FireTime, localNow.AddDays(3));
    EXPECT_EQ(scheduled[2].FireTime, localNow.AddDays(7));
    EXPECT_EQ(scheduled[0].Channel, "reminders");
    EXPECT_EQ(world.Cache().size(), 3u);

    // Returning has to clear both places: the centre, or the player would be reminded while
    // playing, and the cache, or the next start would cancel ids that no longer exist.
    world.lifecycle.SetPaused(false);
    EXPECT_TRUE(world.centre->Scheduled().empty());
    EXPECT_EQ(world.Cache(), nlohmann::json::array());
}

TEST(RemindersTest, TheCacheIsACompactListOfRecordsWithTheirKeysInTheRecordsOrder) {
    RemindersWorld world("cache-form");
    world.Start();
    world.lifecycle.SetPaused(true);
    // Compared as text because parsing would hide the order of the keys and any blanks. From 00:30
    // on 2 March local time, one, three and seven days ahead give 3, 5 and 9 March, written with
    // the +02:00 offset.
    EXPECT_EQ(world.prefs->GetString(PushNotificationPersistence::KScheduleCacheKey, ""),
              R"([{"NotificationId":"1","NotificationType":100,"FireTime":"2026-03-03T00:30:00+02:00"},)"
              R"({"NotificationId":"2","NotificationType":105,"FireTime":"2026-03-05T00:30:00+02:00"},)"
              R"({"NotificationId":"3","NotificationType":110,"FireTime":"2026-03-09T00:30:00+02:00"}])");
}

TEST(RemindersTest, LeavingThenQuittingKeepsThreeRemindersWithTheLaterTimes) {
    RemindersWorld world("leave-then-quit");
    world.Start();
    world.lifecycle.SetPaused(true);
    // Quitting schedules afresh after the pause already did. Three entries and not six show that
    // the first set was cancelled, and the first reminder now fires at 00:35 instead of 00:30.
    world.clock.Advance(TimeSpan::FromMinutes(5));
    world.lifecycle.Quit();

    const auto& scheduled = world.centre->Scheduled();
    ASSERT_EQ(scheduled.size(), 3u);
    EXPECT_EQ(scheduled[0].FireTime, world.clock.LocalNow().AddDays(1));
    EXPECT_EQ(world.Cache().size(), 3u);
}

TEST(RemindersTest, TheNextStartCancelsWhatTheLastRunLeftScheduled) {
    RemindersWorld world("next-start");
    world.Start();
    world.lifecycle.Quit();
    world.Stop();
    // A second centre reads the file on its own, which proves that the reminders were saved and
    // did not just live in the stopped objects.
    ASSERT_EQ(DesktopNotificationCentre(world.folder / DesktopNotificationCentre::KFileName, world.clock)
                  .Scheduled()
                  .size(),
              3u);

    // The new service knows the old reminders only through the cached ids; those are what it
    // cancels.
    world.Start();
    EXPECT_TRUE(world.centre->Scheduled().empty());
    EXPECT_EQ(world.Cache(), nlohmann::json::array());
}

TEST(RemindersTest, ACacheThatCannotBeReadStartsEmptyIsOverwrittenAndLogged) {
    // Text that is not JSON, an object in place of the list, a record with an unknown type and
    // lists nested in place of records must all be handled alike.
    for (const char* cache : {"{not json", "{\"a\": 1}", R"([{"NotificationId": "1", "NotificationType": 42,
                               "FireTime": "2026-03-02T00:30:00+02:00"}])", "[[[[[[]]]]]]"}) {
        RemindersWorld world("corrupt-cache");
        {
            // The inner scope closes these preferences before Start opens its own over the same
            // folder.
            engine::platform::PlayerPrefs prefs(world.folder);
            prefs.SetString(PushNotificationPersistence::KScheduleCacheKey, cache);
        }
        engine::platform::LogCapture capture;
        world.Start();
        EXPECT_TRUE(Logged(capture, "schedule cache cannot be read")) << cache;
        EXPECT_EQ(world.Cache(), nlohmann::json::array()) << cache;
        // The bad cache must not stop later reminders: leaving still schedules and caches all
        // three.
        world.lifecycle.SetPaused(true);
        EXPECT_EQ(world.Cache().size(), 3u) << cache;
    }
}

TEST(RemindersTest, ADeniedPermissionDropsEveryReminderWithItsLine) {
    RemindersWorld world("denied");
    engine::platform::LogCapture capture;
    // The reminders are still made and then dropped one by one, which leaves the cache empty too,
    // so the next start has nothing to cancel.
    world.Start(NotificationPermission::Denied);
    world.lifecycle.SetPaused(true);

    EXPECT_TRUE(world.centre->Scheduled().empty());
    EXPECT_EQ(world.Cache(), nlohmann::json::array());
    // The line is checked in two parts because the time between them is left open.
    EXPECT_TRUE(Logged(capture, "Dropped PNType [Inactive1d] at ["));
    EXPECT_TRUE(Logged(capture, "] due to user permissions"));
    EXPECT_EQ(world.centre->Permission(), NotificationPermission::Denied);
}

TEST(RemindersTest, ThePermissionIsAskedOnceAndItsAnswerKept) {
    RemindersWorld world("asked-once");
    // The answer is stored in the centre's file, which the restart below reads again. The second
    // Start offers a denial, and three scheduled reminders show that it was not used.
    world.Start(NotificationPermission::Granted);
    EXPECT_EQ(world.centre->Permission(), NotificationPermission::Granted);
    world.Start(NotificationPermission::Denied);  // asked before: the first answer stands
    world.lifecycle.SetPaused(true);
    EXPECT_EQ(world.centre->Scheduled().size(), 3u);
}

TEST(RemindersTest, ATypeWithoutTextsIsSkippedWithAWarning) {
    // Two ways of having no texts: the one-day type has an empty list and the three-day type is
    // not in the settings at all. Both give the same warning and leave only the seven-day
    // reminder.
    RemindersWorld world("no-texts", R"({"channelId": "c", "channelName": "C", "pushNotifications": [
        {"type": "Inactive1d", "textVariants": []},
        {"type": "Inactive7d", "textVariants": [{"title": "Seven", "text": "days"}]}]})");
    engine::platform::LogCapture capture;
    world.Start();
    world.lifecycle.SetPaused(true);
    ASSERT_EQ(world.centre->Scheduled().size(), 1u);
    EXPECT_EQ(world.centre->Scheduled()[0].Title, "Seven");
    EXPECT_TRUE(Logged(capture, "No texts for the reminder Inactive1d"));
    EXPECT_TRUE(Logged(capture, "No texts for the reminder Inactive3d"));
}

TEST(RemindersTest, AMalformedCachedIdIsReportedAndItsRecordDropped) {
    RemindersWorld world("malformed-id");
    {
        engine::platform::PlayerPrefs prefs(world.folder);
        // This record reads correctly as a whole, so the cache is accepted; the id only turns out
        // not to be a number when the reminder is to be cancelled. The record must go all the
        // same, or the error would return at each start.
        prefs.SetString(PushNotificationPersistence::KScheduleCacheKey,
                        R"([{"NotificationId": "abc", "NotificationType": 100, "FireTime": "2026-03-02T00:30:00+02:00"}])");
    }
    engine::platform::LogCapture capture;
    world.Start();
    EXPECT_TRUE(Logged(capture, "Attempted to cancel malformed Push Notification Id abc"));
    EXPECT_EQ(world.Cache(), nlohmann::json::array());
}

TEST(DesktopNotificationCentreTest, DueRemindersReachTheTrayAndOpeningFromOneReportsIt) {
    RemindersWorld world("tray");
    world.Start();
    world.lifecycle.Quit();
    world.Stop();
    // Two days on, the one-day reminder is due while those for three and seven days are not.
    world.clock.Advance(TimeSpan::FromDays(2));

    const auto file = world.folder / DesktopNotificationCentre::KFileName;
    // A short-lived centre finds the id as the player would see it in the tray; at throws if
    // nothing was delivered.
    const auto firstId = DesktopNotificationCentre(file, world.clock).Delivered().at(0).Id;
    // Starting with that id takes the reminder out of the tray and keeps it as the one the app was
    // opened from. The two later ones stay scheduled.
    DesktopNotificationCentre centre(file, world.clock, firstId);
    ASSERT_TRUE(centre.LastOpenedFrom());
    EXPECT_EQ(centre.LastOpenedFrom()->Title, "One");
    EXPECT_TRUE(centre.Delivered().empty());
    EXPECT_EQ(centre.Scheduled().size(), 2u);

    // The connection turns the centre's record into the text that the game logs.
    AndroidPushNotificationConnection connection(world.config, centre);
    const auto intent = connection.GetLastNotificationIntent();
    ASSERT_TRUE(intent);
    EXPECT_EQ(intent->ToString(), "Notification Id : " + std::to_string(firstId) +
                                      "\n\n .Channel: reminders\n .Title: One\n .Body: a day\n .IntentData: ");
}

TEST(RemindersTest, AStartFromAReminderLogsItAtStartAndAtEachReturn) {
    RemindersWorld world("opened-from");
    world.Start();
    world.lifecycle.Quit();
    world.Stop();
    world.clock.Advance(TimeSpan::FromDays(2));

    engine::platform::LogCapture capture;
    // Ids count from 1 in order of scheduling, so 1 is the one-day reminder, the only one due
    // after two days.
    world.Start(NotificationPermission::Granted, 1);
    world.lifecycle.SetPaused(true);
    // Leaving logs no such line, but coming back repeats the one from the start, so exactly two
    // are expected.
    world.lifecycle.SetPaused(false);
    std::vector<std::string> opened;
    for (const auto& line : capture.Lines()) {
        if (line.text.starts_with("App opened from notification: ")) opened.push_back(line.text);
    }
    const std::string expected =
        "App opened from notification: Notification Id : 1\n\n .Channel: reminders\n .Title: One\n .Body: a day\n"
        " .IntentData: ";
    EXPECT_EQ(opened, (std::vector<std::string>{expected, expected}));
}

TEST(DesktopNotificationCentreTest, TemporaryFilesOfCutOffWritesAreRemovedAtStart) {
    const auto folder = test_support::ScratchFolder("reminders", "stale-centre");
    const auto file = folder / DesktopNotificationCentre::KFileName;
    // Carries the centre's own file name with a temporary suffix, which is how the centre can tell
    // its leftovers from other files. The content breaks off in the middle of an object, as after
    // a write that was cut off.
    const auto stale = folder / (std::string(DesktopNotificationCentre::KFileName) + ".tmp-a1B2c3");
    engine::platform::WriteFileAtomically(stale, "{\"permission\":");
    engine::time::FakeClock clock(DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc));

    // The constructor does the whole work under test: it removes the leftover and writes the real
    // file, although nothing was scheduled.
    DesktopNotificationCentre centre(file, clock);

    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST(DesktopNotificationCentreTest, AnUnreadableFileIsLoggedAndReplaced) {
    const auto folder = test_support::ScratchFolder("reminders", "bad-centre");
    const auto file = folder / DesktopNotificationCentre::KFileName;
    engine::time::FakeClock clock(DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc));
    // The first four are an empty file, a list in place of an object, an unknown permission word
    // and a reminder without most of its fields. Among the numbers, 9223372036854775808 is one
    // more than a signed 64-bit integer can hold.
    const char* const texts[] = {
        "", "[1,2]", R"({"permission": "maybe"})", R"({"scheduled": [{"id": 1}]})",
        // numbers the centre's fields cannot hold, which would otherwise be wrapped or cut
        R"({"permission": "granted", "nextId": 1e30})",
        R"({"permission": "granted", "nextId": 2.5})",
        R"({"permission": "granted", "channels": [{"id": "reminders", "importance": 1e300}]})",
        R"({"permission": "granted", "delivered": [{"id": 9223372036854775808, "channel": "reminders",
            "title": "One", "text": "a day", "fireTime": "2026-03-01T12:00:00.0000000+00:00"}]})",
    };
    for (const char* text : texts) {
        engine::platform::WriteFileAtomically(file, text);
        engine::platform::LogCapture capture;
        DesktopNotificationCentre centre(file, clock);
        EXPECT_TRUE(Logged(capture, "is replaced")) << text;
        // Several texts hold a readable granted permission, yet it is not kept: one bad field
        // discards the whole file, and the player counts as not asked.
        EXPECT_EQ(centre.Permission(), NotificationPermission::NotAsked) << text;
        // Read while the centre is still alive, so the replacement was written during construction
        // and not at shutdown.
        EXPECT_TRUE(nlohmann::json::parse(*engine::platform::ReadTextFile(file)).is_object()) << text;
    }
}

}  // namespace
}  // namespace notifications
