#include "game/frame/savegame/savegame_installer.hpp"

#include <stdexcept>

#include "engine/di/context.hpp"

namespace savegame {

SavegameInstaller::SavegameInstaller(std::shared_ptr<ISavegameService> savegameService)
    : _savegameService(std::move(savegameService)) {
    if (!_savegameService) throw std::invalid_argument("SavegameInstaller needs the savegame service");
}

void SavegameInstaller::InstallBindings(engine::di::Context& context) {
    context.BindInstance(_savegameService->SharedSavegame()).AsSelf();
    // The observable record adapters follow here, in this order, each bound single
    // under its interfaces: CollectionPersistence over the root's Collection record,
    // SlotsPersistence over its Slots record, then BoostersPersistence.
}

}  // namespace savegame
