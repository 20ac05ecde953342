/*
 * Adapts the game's reminders to an ILocalNotificationCentre, which does the posting and hands out
 * the numbers. Construction registers the channel and settles the permission, and the answer
 * becomes the initialised state. Numbers cross this boundary as decimal text: Schedule and
 * GetLastNotificationIntent write it, and Cancel parses it back.
 */
#include "game/services/notifications/android_push_notification_connection.hpp"

#include <charconv>

#include "engine/platform/log.hpp"

namespace notifications {

AndroidPushNotificationConnection::AndroidPushNotificationConnection(const IPushNotificationConfig& config,
                                                                     ILocalNotificationCentre& centre)
    : _config(config), _centre(centre) {
    _centre.RegisterChannel({config.ChannelId(), config.ChannelName(), config.ChannelDescription()});
    _initialized.SetValue(_centre.RequestPermission() == NotificationPermission::Granted);
}

std::string AndroidPushNotificationConnection::Schedule(const PushNotification& data) {
    // The id 0 is only a placeholder, since the centre assigns the number. An exception from Send,
    // as when posting is not permitted, passes on to the caller.
    const auto id = _centre.Send({0, _config.ChannelId(), data.Title, data.Text, data.IntentData, data.FireTime});
    return std::to_string(id);
}

void AndroidPushNotificationConnection::Cancel(const std::string& notificationId) {
    int64_t id = 0;
    const auto* end = notificationId.data() + notificationId.size();
    const auto [stop, error] = std::from_chars(notificationId.data(), end, id);
    // `from_chars` succeeds on a numeric beginning, so "12x" gives 12 with `stop` at the "x";
    // comparing with `end` keeps that from cancelling notification 12.
    if (error != std::errc() || stop != end || notificationId.empty()) {
        engine::platform::Log::Warning("Attempted to cancel malformed Push Notification Id " + notificationId);
        return;
    }
    _centre.Cancel(id);
}

std::optional<PushNotificationIntent> AndroidPushNotificationConnection::GetLastNotificationIntent() const {
    const auto opened = _centre.LastOpenedFrom();
    if (!opened) return std::nullopt;
    return PushNotificationIntent{std::to_string(opened->Id), opened->Channel, opened->Title, opened->Text,
                                  opened->IntentData};
}

}  // namespace notifications
