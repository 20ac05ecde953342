#pragma once
#include <optional>
#include <string>

#include "engine/rx/reactive_property.hpp"
#include "game/services/notifications/push_notification.hpp"

namespace notifications {

// The game's side of the device's notification service.
class IPushNotificationConnection {
public:
    virtual ~IPushNotificationConnection() = default;
    // The device's number of the new notification, in decimal.
    virtual std::string Schedule(const PushNotification& data) = 0;
    virtual void Cancel(const std::string& notificationId) = 0;
    virtual void CancelAllDisplayed() = 0;
    // True while notifications may be posted.
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& Initialized() const = 0;
    virtual std::optional<PushNotificationIntent> GetLastNotificationIntent() const = 0;
};

}  // namespace notifications
