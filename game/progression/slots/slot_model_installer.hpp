#pragma once
#include "engine/di/installer.hpp"

namespace slots {

// The game context's slot machine, bound under ISlotModel and as itself: the one
// machine the gameplay scene's screen spins and every reader of its state watches.
class SlotModelInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace slots
