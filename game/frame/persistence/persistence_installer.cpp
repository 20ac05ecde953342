/*
 * Registers a factory for each adapter and exposes it through its interface. The slots factory
 * passes a reference to the savegame's own `Slots` record rather than a copy, so changes made
 * through that adapter land in the data the savegame service holds.
 */
#include "game/frame/persistence/persistence_installer.hpp"

#include "engine/di/context.hpp"
#include "game/frame/persistence/collection_persistence.hpp"
#include "game/frame/persistence/slots_persistence.hpp"
#include "game/frame/savegame/i_savegame_service.hpp"

namespace persistence {

void PersistenceInstaller::InstallBindings(engine::di::Context& context) {
    using engine::di::Context;
    // The frame scheduler is needed here because the spins are a Balance, which passes it on to
    // its buffered counter.
    context
        .Bind<SlotsPersistence>([](Context& c) {
            return std::make_shared<SlotsPersistence>(c.Resolve<savegame::ISavegameService>()->GetSavegame().Slots,
                                                      *c.Resolve<lifetime::IDisposer>(),
                                                      *c.Resolve<engine::loop::FrameScheduler>());
        })
        .As<ISlotsPersistence>();
    context
        .Bind<CollectionPersistence>([](Context& c) {
            return std::make_shared<CollectionPersistence>(
                c.Resolve<savegame::ISavegameService>()->GetSavegame().Collection, *c.Resolve<lifetime::IDisposer>());
        })
        .As<ICollectionPersistence>();
}

}  // namespace persistence
