/*
 * Seeds the observable spin counters from the save record, then ties later changes of two of them
 * back to it.
 */
#include "game/frame/persistence/slots_persistence.hpp"

#include "game/frame/persistence/write_back.hpp"

namespace persistence {

SlotsPersistence::SlotsPersistence(savegame::SlotsSavegame& savegame, lifetime::IDisposer& disposer,
                                   const engine::loop::FrameScheduler& scheduler)
    : _savegame(savegame),
      _spins(resources::Balance::Create(savegame.Spins, scheduler, "Not enough spins", disposer)),
      _usedSpins(savegame.UsedSpins),
      _offlineSpins(savegame.OfflineSpins) {
    // `Spins` has no line here because Balance::Set writes that field itself.
    WriteBack(_usedSpins, _savegame.UsedSpins, disposer);
    WriteBack(_offlineSpins, _savegame.OfflineSpins, disposer);
}

}  // namespace persistence
