#pragma once
// Reminds an inactive player: leaving the app (background or quit) schedules the
// reminders one, three and seven days ahead; starting or returning cancels every
// reminder still waiting.
#include "engine/di/initializable.hpp"
#include "engine/platform/app_lifecycle.hpp"
#include "engine/time/i_device_clock.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/services/notifications/push_notification_factory.hpp"
#include "game/services/notifications/push_notification_service.hpp"

namespace notifications {

class PushNotificationScheduler final : public engine::di::IInitializable {
public:
    PushNotificationScheduler(IPushNotificationService& service, PushNotificationFactory& factory,
                              const engine::time::IDeviceClock& clock, const engine::platform::AppLifecycle& lifecycle,
                              lifetime::IDisposer& disposer)
        : _service(service), _factory(factory), _clock(clock), _lifecycle(lifecycle), _disposer(disposer) {}

    void Initialize() override;

private:
    void CancelAll();
    void ScheduleReminders();

    IPushNotificationService& _service;
    PushNotificationFactory& _factory;
    const engine::time::IDeviceClock& _clock;
    const engine::platform::AppLifecycle& _lifecycle;
    lifetime::IDisposer& _disposer;
};

}  // namespace notifications
