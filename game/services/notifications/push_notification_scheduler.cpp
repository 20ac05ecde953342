/*
 * Hooks the reminders to the app's lifecycle signals and leaves the scheduling itself to the
 * notification service.
 */
#include "game/services/notifications/push_notification_scheduler.hpp"

namespace notifications {

namespace {

constexpr std::pair<PushNotificationType, int> KReminders[] = {
    {PushNotificationType::Inactive1d, 1},
    {PushNotificationType::Inactive3d, 3},
    {PushNotificationType::Inactive7d, 7},
};

}  // namespace

void PushNotificationScheduler::Initialize() {
    CancelAll();
    _disposer.Add(_lifecycle.OnApplicationPause().Subscribe([this](bool paused) {
        if (paused) ScheduleReminders();
        else CancelAll();
    }));
    _disposer.Add(_lifecycle.OnApplicationQuit().Subscribe([this](engine::rx::Unit) { ScheduleReminders(); }));
}

void PushNotificationScheduler::CancelAll() {
    // Goes through every type, not just those in KReminders, so a waiting Test notification is
    // cancelled too.
    for (const auto type : KAllPushNotificationTypes) _service.Cancel(type);
}

void PushNotificationScheduler::ScheduleReminders() {
    // One clock reading serves all reminders, which keeps them whole days apart. A pause followed
    // by a quit runs this twice; the service replaces a type's earlier reminder, so none is
    // doubled.
    const auto now = _clock.LocalNow();
    for (const auto& [type, days] : KReminders) {
        // A type for which the factory returns nothing is skipped.
        if (auto reminder = _factory.Create(type, now.AddDays(days))) _service.Schedule(*reminder);
    }
}

}  // namespace notifications
