#pragma once
// The device's local-notification service, as the game uses it: one channel,
// notifications sent for a local fire time and cancelled by their number, the tray
// cleared, and the notification the app was opened from. Posting needs the
// player's permission, which the device asks for once.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/date_time.hpp"

namespace notifications {

enum class NotificationPermission { NotAsked, Granted, Denied };

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = 3;
};

struct DeviceNotification {
    int64_t Id = 0;
    std::string Channel;
    std::string Title;
    std::string Text;
    std::string IntentData;
    engine::time::DateTime FireTime;
};

class ILocalNotificationCentre {
public:
    virtual ~ILocalNotificationCentre() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual NotificationPermission Permission() const = 0;
    // Asks the player when not asked yet; the answer stays.
    virtual NotificationPermission RequestPermission() = 0;
    // The new notification's number; throws std::runtime_error when it cannot be posted.
    virtual int64_t Send(const DeviceNotification& notification) = 0;
    virtual void Cancel(int64_t id) = 0;
    virtual void CancelAllDisplayed() = 0;
    virtual std::optional<DeviceNotification> LastOpenedFrom() const = 0;
};

}  // namespace notifications
