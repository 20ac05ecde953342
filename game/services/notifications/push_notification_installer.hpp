#pragma once
#include "engine/di/installer.hpp"

namespace notifications {

// The reminders of the game context. The device's notification centre
// (ILocalNotificationCentre) is bound by the composition, which knows the device.
class PushNotificationInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace notifications
