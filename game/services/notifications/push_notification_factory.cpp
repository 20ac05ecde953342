/*
 * Looks up the texts for a type in the config, draws one variant and combines it with the given
 * fire time, leaving the intent data empty.
 */
#include "game/services/notifications/push_notification_factory.hpp"

#include <fmt/format.h>

#include "engine/platform/log.hpp"
#include "game/frame/utility/shuffle.hpp"

namespace notifications {

std::optional<PushNotification> PushNotificationFactory::Create(PushNotificationType type,
                                                                engine::time::DateTime fireTime) {
    const auto* content = _config.GetNotificationContent(type);
    if (!content || content->TextVariants.empty()) {
        engine::platform::Log::Warning(fmt::format("No texts for the reminder {}; it is not scheduled", NameOf(type)));
        return std::nullopt;
    }
    // The check above guarantees at least one variant, which `front` needs. `auto` copies it, so
    // its texts do not depend on the shuffled list's lifetime.
    const auto variant = utility::Shuffle(content->TextVariants, _random).front();
    return PushNotification{type, variant.Title, variant.Text, "", fireTime};
}

}  // namespace notifications
