/*
 * Wires the vibration classes together: the service is reached through IVibrationService and
 * reaches the motor through IVibrationPlugin, so another plug-in can be bound without touching it.
 * Both lambdas dereference what they resolve, and the built objects keep plain references, so the
 * resolved objects must outlive them.
 */
#include "game/frame/vibration/vibration_installer.hpp"

#include "engine/di/context.hpp"
#include "game/frame/vibration/device_vibration_plugin.hpp"
#include "game/frame/vibration/vibration_service.hpp"

namespace vibration {

using engine::di::Context;

void VibrationInstaller::InstallBindings(Context& context) {
    context.Bind<VibrationConfig>().AsSelf();
    context
        .Bind<DeviceVibrationPlugin>([](Context& c) {
            return std::make_shared<DeviceVibrationPlugin>(*c.Resolve<engine::platform::IVibrator>());
        })
        .As<IVibrationPlugin>();
    context
        .Bind<VibrationService>([](Context& c) {
            return std::make_shared<VibrationService>(
                *c.Resolve<VibrationConfig>(), *c.Resolve<engine::platform::IPlayerPrefs>(),
                *c.Resolve<engine::platform::IPlatformInfo>(), *c.Resolve<IVibrationPlugin>());
        })
        .As<IVibrationService>();
}

}  // namespace vibration
