#pragma once
#include "engine/time/i_device_clock.hpp"
#include "game/debug/cheat_container.hpp"
#include "game/services/notifications/push_notification_service.hpp"

namespace cheats {

// A notification of the Test type, to see one arrive without waiting a day.
class PushNotificationCheats final : public CheatContainer {
public:
    static constexpr double KTestDelaySeconds = 10;

    PushNotificationCheats(notifications::IPushNotificationService& service, const engine::time::IDeviceClock& clock)
        : _service(service), _clock(clock) {}

    std::vector<CheatOption> Options() override;

private:
    notifications::IPushNotificationService& _service;
    const engine::time::IDeviceClock& _clock;
};

}  // namespace cheats
