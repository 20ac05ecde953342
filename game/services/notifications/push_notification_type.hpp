#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace notifications {

// The three inactivity types are the reminders; Test comes from the debug panel only,
// and nothing schedules QuestsAvailable yet.
enum class PushNotificationType { Test = 0, Inactive1d = 100, Inactive3d = 105, Inactive7d = 110, QuestsAvailable = 200 };

// Every type in ascending order of value.
inline constexpr std::array<PushNotificationType, 5> KAllPushNotificationTypes = {
    PushNotificationType::Test, PushNotificationType::Inactive1d, PushNotificationType::Inactive3d,
    PushNotificationType::Inactive7d, PushNotificationType::QuestsAvailable};

std::string_view NameOf(PushNotificationType type);
// The type of that number; nothing for a number that names no type.
std::optional<PushNotificationType> PushNotificationTypeOf(long long value);

}  // namespace notifications
