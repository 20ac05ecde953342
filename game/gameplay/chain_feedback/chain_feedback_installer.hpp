#pragma once
// Binds the chain preview and the praise after long chains in the gameplay scene's
// context, over the gameplay HUD (its preview strip, the praise above the board)
// and the praise configuration of the application context.
#include "engine/di/installer.hpp"

namespace chain_feedback {

class ChainFeedbackInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace chain_feedback
