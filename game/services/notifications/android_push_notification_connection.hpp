#pragma once
// The connection to the device's notification service: registers the game's
// channel once, asks for the permission to post when it was never asked, and is
// initialised while that permission is granted.
#include "engine/rx/reactive_property.hpp"
#include "game/services/notifications/i_local_notification_centre.hpp"
#include "game/services/notifications/i_push_notification_connection.hpp"
#include "game/services/notifications/push_notification_config.hpp"

namespace notifications {

class AndroidPushNotificationConnection final : public IPushNotificationConnection {
public:
    AndroidPushNotificationConnection(const IPushNotificationConfig& config, ILocalNotificationCentre& centre);

    std::string Schedule(const PushNotification& data) override;
    void Cancel(const std::string& notificationId) override;
    void CancelAllDisplayed() override { _centre.CancelAllDisplayed(); }
    const engine::rx::IReadOnlyReactiveProperty<bool>& Initialized() const override { return _initialized; }
    std::optional<PushNotificationIntent> GetLastNotificationIntent() const override;

private:
    const IPushNotificationConfig& _config;
    ILocalNotificationCentre& _centre;
    engine::rx::ReactiveProperty<bool> _initialized;
};

}  // namespace notifications
