#pragma once
#include <optional>

#include "engine/platform/random.hpp"
#include "game/services/notifications/push_notification.hpp"
#include "game/services/notifications/push_notification_config.hpp"

namespace notifications {

// Makes a reminder of a type from one of its text variants, drawn at random.
class PushNotificationFactory final {
public:
    PushNotificationFactory(const IPushNotificationConfig& config, engine::platform::Random& random)
        : _config(config), _random(random) {}

    // Nothing, with a warning, for a type that has no content or no text variant.
    std::optional<PushNotification> Create(PushNotificationType type, engine::time::DateTime fireTime);

private:
    const IPushNotificationConfig& _config;
    engine::platform::Random& _random;
};

}  // namespace notifications
