#pragma once
#include <memory>

#include "engine/di/installer.hpp"
#include "game/frame/savegame/i_savegame_service.hpp"

namespace savegame {

// Binds the loaded root into the game context. It takes the service at its own
// construction, so the file is loaded before any other game binding is made.
class SavegameInstaller final : public engine::di::Installer {
public:
    explicit SavegameInstaller(std::shared_ptr<ISavegameService> savegameService);

    void InstallBindings(engine::di::Context& context) override;

private:
    std::shared_ptr<ISavegameService> _savegameService;
};

}  // namespace savegame
