#pragma once
#include "engine/di/installer.hpp"

namespace selection {

// Gameplay scene: the ElementSelectionModel under IElementSelectionModel and as
// itself. Merges are published on the game-wide message broker.
class SelectionInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace selection
