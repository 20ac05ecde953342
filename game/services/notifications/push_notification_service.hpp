#pragma once
// Schedules and cancels reminders through the device's notification service,
// remembering their numbers so a later start can cancel them. It also clears the
// tray at each move between background and foreground, and logs the notification
// the app was opened from.
#include "engine/di/initializable.hpp"
#include "engine/platform/app_lifecycle.hpp"
#include "engine/time/i_device_clock.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/services/notifications/i_push_notification_connection.hpp"
#include "game/services/notifications/push_notification_persistence.hpp"

namespace notifications {

class IPushNotificationService {
public:
    virtual ~IPushNotificationService() = default;
    virtual void Schedule(const PushNotification& data) = 0;
    virtual void Cancel(PushNotificationType type) = 0;
};

class PushNotificationService final : public IPushNotificationService, public engine::di::IInitializable {
public:
    PushNotificationService(IPushNotificationConnection& connection, const engine::time::IDeviceClock& clock,
                            IPushNotificationPersistence& persistence, const engine::platform::AppLifecycle& lifecycle,
                            lifetime::IDisposer& disposer);

    void Initialize() override;
    void Schedule(const PushNotification& data) override;
    void Cancel(PushNotificationType type) override;
    const engine::rx::IReadOnlyReactiveProperty<bool>& Initialized() const { return _connection.Initialized(); }

private:
    void LogOpenedFromNotification();
    std::string TimeText(engine::time::DateTime time) const;

    IPushNotificationConnection& _connection;
    const engine::time::IDeviceClock& _clock;
    IPushNotificationPersistence& _persistence;
    const engine::platform::AppLifecycle& _lifecycle;
    lifetime::IDisposer& _disposer;
};

}  // namespace notifications
