#pragma once
#include "engine/di/installer.hpp"

namespace quests {

// The quests of the game context: the quest factory, the pool, the popup and the
// factory of the quest buttons. Needs the game context's slot model.
class QuestsInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace quests
