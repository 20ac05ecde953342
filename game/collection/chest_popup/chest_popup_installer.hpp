#pragma once
#include "engine/di/installer.hpp"

namespace chest_popup {

// The chest popup of the game context, over the album's chest and the slot machine
// it waits for; its view template is bound in the application context.
class ChestPopupInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace chest_popup
