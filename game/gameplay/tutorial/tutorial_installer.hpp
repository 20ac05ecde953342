#pragma once
#include "engine/di/installer.hpp"

namespace tutorial {

// Game context: the one TutorialModel, under ITutorialModel and as itself.
class TutorialInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace tutorial
