/*
 * Gives types their log names and turns stored numbers back into types.
 */
#include "game/services/notifications/push_notification_type.hpp"

namespace notifications {

std::string_view NameOf(PushNotificationType type) {
    switch (type) {
        case PushNotificationType::Test: return "Test";
        case PushNotificationType::Inactive1d: return "Inactive1d";
        case PushNotificationType::Inactive3d: return "Inactive3d";
        case PushNotificationType::Inactive7d: return "Inactive7d";
        case PushNotificationType::QuestsAvailable: return "QuestsAvailable";
    }
    // Reached only by a value outside the enumerators, such as one cast from a number.
    return "Unknown";
}

std::optional<PushNotificationType> PushNotificationTypeOf(long long value) {
    for (const auto type : KAllPushNotificationTypes) {
        // Compared as long long, so 4294967396 is not cut down to 100 and taken for Inactive1d. A
        // type absent from the array is never found.
        if (static_cast<long long>(type) == value) return type;
    }
    return std::nullopt;
}

}  // namespace notifications
