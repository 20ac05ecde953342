#pragma once
#include "engine/di/installer.hpp"

namespace hud_coins {

// The game context's HudCoinsController::Factory, for every screen with a coins counter.
class HudCoinsInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace hud_coins
