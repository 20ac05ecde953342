/*
 * Holds the scheduled reminders in a map that the constructor fills from the preference store and
 * that answers the id lookups without going back to it. A changed map is written out whole, so the
 * stored text mirrors the map after each registration and each removal that found something. Fire
 * times are formatted and parsed with the clock's local offset.
 */
#include "game/services/notifications/push_notification_persistence.hpp"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/platform/json_text.hpp"
#include "engine/platform/log.hpp"
#include "engine/time/round_trip_text.hpp"

namespace notifications {

using nlohmann::json;

PushNotificationPersistence::PushNotificationPersistence(engine::platform::IPlayerPrefs& prefs,
                                                         const engine::time::IDeviceClock& clock)
    : _prefs(prefs), _clock(clock) {
    Read();
}

void PushNotificationPersistence::Read() {
    const auto text = _prefs.GetString(KScheduleCacheKey, "");
    // With no cache stored there is nothing to load, and the store is left untouched.
    if (text.empty()) return;
    try {
        const auto records = engine::platform::ParseJson<json>(text);
        if (!records.is_array()) throw std::runtime_error("it is not a list");
        // Records gather in a local map and reach the member only once every one has parsed. If
        // the third of three is bad, the first two are dropped with it, the member is still empty,
        // and the Write in the handler stores an empty list.
        std::map<PushNotificationType, SerializablePushNotification> read;
        for (const auto& record : records) {
            // A missing key or a text where a number belongs throws from the JSON library and ends
            // in the same handler as the explicit throws. 105 gives Inactive3d, while 101 matches
            // no type and is refused.
            const auto type = PushNotificationTypeOf(record.at("NotificationType").get<long long>());
            if (!type) throw std::runtime_error("a record names no reminder type");
            const auto fireTime =
                engine::time::ParseRoundTrip(record.at("FireTime").get<std::string>(), _clock.LocalOffset());
            if (!fireTime) throw std::runtime_error("a fire time is not a date and time");
            // Should a type occur twice, the later record wins.
            read[*type] = {record.at("NotificationId").get<std::string>(), *type, *fireTime};
        }
        _scheduledNotifications = std::move(read);
    } catch (const std::exception& error) {
        engine::platform::Log::Error(std::string("The reminder schedule cache cannot be read and starts empty: ") +
                                     error.what());
        Write();
    }
}

void PushNotificationPersistence::RegisterNotification(const PushNotification& pushNotification,
                                                       const std::string& notificationId) {
    // Replaces the type's earlier entry, and its id is then lost; whoever still needs to cancel
    // that notification must do so before registering the new one.
    _scheduledNotifications[pushNotification.Type] = {notificationId, pushNotification.Type, pushNotification.FireTime};
    Write();
}

void PushNotificationPersistence::ClearNotification(PushNotificationType type) {
    // A type that was not cached costs no write.
    if (_scheduledNotifications.erase(type) > 0) Write();
}

std::string PushNotificationPersistence::GetCachedNotificationId(PushNotificationType type) const {
    const auto found = _scheduledNotifications.find(type);
    return found == _scheduledNotifications.end() ? std::string() : found->second.NotificationId;
}

void PushNotificationPersistence::Write() {
    // The keys in the record's own order, as a serializer of the record writes them.
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    // The map runs in ascending order of type value, so 100 is written before 105 whichever was
    // registered first.
    for (const auto& [type, record] : _scheduledNotifications) {
        records.push_back({{"NotificationId", record.NotificationId},
                           {"NotificationType", static_cast<int>(type)},
                           {"FireTime", engine::time::FormatRoundTrip(record.FireTime, _clock.LocalOffset())}});
    }
    _prefs.SetString(KScheduleCacheKey, records.dump());
    _prefs.Save();
}

}  // namespace notifications
