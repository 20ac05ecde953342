#pragma once
#include "engine/di/installer.hpp"

namespace vibration {

// Binds the game context's IVibrationService with its config and the plug-in over
// the device's motor. Needs the preference store, the platform identity and the
// device's IVibrator (a recording one on the desktop) in the same context or above.
class VibrationInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace vibration
