#pragma once
#include "engine/di/installer.hpp"

namespace rewards {

// The game context's received-item popup, ReceivedItemPopupController, under its
// interfaces; its view template is the application context's.
class RewardsInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace rewards
