#pragma once
// Which reminders are scheduled, kept in the preference store under
// "PushNotifications.ScheduleCache" so that the next start can cancel them: a JSON
// array of { "NotificationId", "NotificationType", "FireTime" }, at most one per
// type. A cache that cannot be read is logged, taken as empty and overwritten.
#include <map>
#include <string>

#include "engine/platform/i_player_prefs.hpp"
#include "engine/time/i_device_clock.hpp"
#include "game/services/notifications/push_notification.hpp"

namespace notifications {

class IPushNotificationPersistence {
public:
    virtual ~IPushNotificationPersistence() = default;
    virtual void RegisterNotification(const PushNotification& pushNotification, const std::string& notificationId) = 0;
    virtual void ClearNotification(PushNotificationType type) = 0;
    // The cached id, or the empty string.
    virtual std::string GetCachedNotificationId(PushNotificationType type) const = 0;
};

class PushNotificationPersistence final : public IPushNotificationPersistence {
public:
    static constexpr const char* KScheduleCacheKey = "PushNotifications.ScheduleCache";

    struct SerializablePushNotification {
        std::string NotificationId;
        PushNotificationType NotificationType = PushNotificationType::Inactive1d;
        engine::time::DateTime FireTime;
    };

    PushNotificationPersistence(engine::platform::IPlayerPrefs& prefs, const engine::time::IDeviceClock& clock);

    void RegisterNotification(const PushNotification& pushNotification, const std::string& notificationId) override;
    void ClearNotification(PushNotificationType type) override;
    std::string GetCachedNotificationId(PushNotificationType type) const override;

private:
    void Read();
    void Write();

    engine::platform::IPlayerPrefs& _prefs;
    const engine::time::IDeviceClock& _clock;
    std::map<PushNotificationType, SerializablePushNotification> _scheduledNotifications;
};

}  // namespace notifications
