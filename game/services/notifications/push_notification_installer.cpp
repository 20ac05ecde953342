/*
 * Tells the dependency context how to build the chain behind the reminders: connection and
 * persistence feed the service, and service and factory feed the scheduler. Each recipe resolves
 * what it needs from the context it is given. The config, random source, preferences, clock,
 * lifecycle, disposer and notification centre are not bound here, so other bindings must supply
 * them.
 */
#include "game/services/notifications/push_notification_installer.hpp"

#include "engine/di/context.hpp"
#include "game/services/notifications/android_push_notification_connection.hpp"
#include "game/services/notifications/push_notification_scheduler.hpp"

namespace notifications {

using engine::di::Context;

void PushNotificationInstaller::InstallBindings(Context& context) {
    context
        .Bind<PushNotificationFactory>([](Context& c) {
            // The factory stores plain references to both objects, not shared ownership, so
            // something else must keep them alive as long as the factory is used.
            return std::make_shared<PushNotificationFactory>(*c.Resolve<IPushNotificationConfig>(),
                                                             *c.Resolve<engine::platform::Random>());
        })
        .AsSelf();
    context
        .Bind<AndroidPushNotificationConnection>([](Context& c) {
            // Building the connection already has effects: its constructor registers the channel
            // and may ask for the permission.
            return std::make_shared<AndroidPushNotificationConnection>(*c.Resolve<IPushNotificationConfig>(),
                                                                       *c.Resolve<ILocalNotificationCentre>());
        })
        .As<IPushNotificationConnection>();
    context
        .Bind<PushNotificationPersistence>([](Context& c) {
            return std::make_shared<PushNotificationPersistence>(*c.Resolve<engine::platform::IPlayerPrefs>(),
                                                                 *c.Resolve<engine::time::IDeviceClock>());
        })
        .As<IPushNotificationPersistence>();
    context
        .Bind<PushNotificationService>([](Context& c) {
            return std::make_shared<PushNotificationService>(
                *c.Resolve<IPushNotificationConnection>(), *c.Resolve<engine::time::IDeviceClock>(),
                *c.Resolve<IPushNotificationPersistence>(), *c.Resolve<engine::platform::AppLifecycle>(),
                *c.Resolve<lifetime::IDisposer>());
        })
        .As<IPushNotificationService>()
        .AsSelf();
    context.Bind<PushNotificationScheduler>([](Context& c) {
        return std::make_shared<PushNotificationScheduler>(
            *c.Resolve<IPushNotificationService>(), *c.Resolve<PushNotificationFactory>(),
            *c.Resolve<engine::time::IDeviceClock>(), *c.Resolve<engine::platform::AppLifecycle>(),
            *c.Resolve<lifetime::IDisposer>());
    });
}

}  // namespace notifications
