#pragma once
#include <string>

#include "engine/time/date_time.hpp"
#include "game/services/notifications/push_notification_type.hpp"

namespace notifications {

// One reminder to post: its texts and when it fires, on the device's local clock.
struct PushNotification {
    PushNotificationType Type = PushNotificationType::Inactive1d;
    std::string Title;
    std::string Text;
    std::string IntentData;
    engine::time::DateTime FireTime;
};

// What the device reports about a notification the app was opened from.
struct PushNotificationIntent {
    std::string Id;
    std::string Channel;
    std::string Title;
    std::string Text;
    std::string IntentData;

    // The id on its own line, then each part introduced by a line break of its own.
    std::string ToString() const {
        return "Notification Id : " + Id + "\n" + "\n .Channel: " + Channel + "\n .Title: " + Title +
               "\n .Body: " + Text + "\n .IntentData: " + IntentData;
    }
};

}  // namespace notifications
