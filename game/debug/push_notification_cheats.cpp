#include "game/debug/push_notification_cheats.hpp"

namespace cheats {

std::vector<CheatOption> PushNotificationCheats::Options() {
    return {CheatOption::Button(
        "ScheduleTestNotificationIn10Seconds", "Push Notifications",
        [this] {
            _service.Schedule({notifications::PushNotificationType::Test, "Test Title", "Test Content", "",
                               _clock.LocalNow().AddSeconds(KTestDelaySeconds)});
        },
        0)};
}

}  // namespace cheats
