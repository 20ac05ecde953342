#pragma once
#include "engine/di/installer.hpp"

namespace slots {

// The slot machine's part of the gameplay scene: the spin timer and the offline
// spins popup, the reward model with the prizes it pays into, and the machine's
// side of a won level's reward. They exist only while the scene is loaded.
class SlotInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace slots
