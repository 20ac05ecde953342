/*
 * Sits between the callers, who know only reminder types, and the device connection, which knows
 * only ids; the persistence maps one to the other. Schedule checks permission and date, cancels
 * the type's previous notification, then hands the new one to the device and caches the id it
 * returns. Refused and failed requests are logged and not retried here.
 */
#include "game/services/notifications/push_notification_service.hpp"

#include <fmt/format.h>

#include "engine/platform/log.hpp"
#include "engine/time/round_trip_text.hpp"

namespace notifications {

using engine::platform::Log;

PushNotificationService::PushNotificationService(IPushNotificationConnection& connection,
                                                 const engine::time::IDeviceClock& clock,
                                                 IPushNotificationPersistence& persistence,
                                                 const engine::platform::AppLifecycle& lifecycle,
                                                 lifetime::IDisposer& disposer)
    : _connection(connection), _clock(clock), _persistence(persistence), _lifecycle(lifecycle), _disposer(disposer) {}

void PushNotificationService::Initialize() {
    _disposer.Add(_lifecycle.OnApplicationPause().Subscribe([this](bool paused) {
        // Without an initialized connection neither the tray nor the last intent is touched.
        if (!_connection.Initialized().Value()) return;
        _connection.CancelAllDisplayed();
        if (!paused) LogOpenedFromNotification();
    }));
    // Covers the app's start, which is handled apart from the pause signal.
    if (_connection.Initialized().Value()) LogOpenedFromNotification();
}

void PushNotificationService::LogOpenedFromNotification() {
    if (const auto intent = _connection.GetLastNotificationIntent()) {
        Log::Info("App opened from notification: " + intent->ToString());
    }
}

// Both checks come before the cancel, so a refused request leaves an earlier reminder of the same
// type in place.
void PushNotificationService::Schedule(const PushNotification& data) {
    if (!_connection.Initialized().Value()) {
        Log::Info(fmt::format("Dropped PNType [{}] at [{}] due to user permissions", NameOf(data.Type),
                              TimeText(data.FireTime)));
        return;
    }
    // The comparison is strict: a fire time equal to the current time is still scheduled.
    if (data.FireTime < _clock.LocalNow()) {
        Log::Info(fmt::format("Cannot schedule PNType [{}] at [{}] - date in the past", NameOf(data.Type),
                              TimeText(data.FireTime)));
        return;
    }
    // Must precede the registration, which overwrites the cached id; after that the old
    // notification could no longer be found and would fire beside the new one.
    Cancel(data.Type);
    try {
        // The device call runs first, as an argument, so an exception there leaves nothing
        // registered. The old reminder is already cancelled by then, and the type ends up with
        // none cached.
        _persistence.RegisterNotification(data, _connection.Schedule(data));
        Log::Info(fmt::format("Scheduling PNType [{}] at [{}]", NameOf(data.Type), TimeText(data.FireTime)));
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Scheduling PNType [{}] failed: {}", NameOf(data.Type), error.what()));
    }
}

void PushNotificationService::Cancel(PushNotificationType type) {
    const auto id = _persistence.GetCachedNotificationId(type);
    // An empty id means nothing is cached for the type, so cancelling twice does no harm.
    if (id.empty()) return;
    // The id is forgotten only after the device call returns; if that throws, the id stays cached
    // for another attempt.
    _connection.Cancel(id);
    _persistence.ClearNotification(type);
}

std::string PushNotificationService::TimeText(engine::time::DateTime time) const {
    return engine::time::FormatRoundTrip(time, _clock.LocalOffset());
}

}  // namespace notifications
