#pragma once
#include "engine/di/installer.hpp"

namespace transitions {

// The game context's screen transitions; the two covers are bound with the view templates.
class ScreenTransitionInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace transitions
