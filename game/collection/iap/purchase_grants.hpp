#pragma once
// Pays a completed purchase from the catalogue by its product id: the coins or
// spins of the package the shop sells under that id, held back on the displayed
// counters until the reward message's popup shows them, and saved at once, so a
// purchase the store has finished is never lost.
#include <optional>
#include <string>

#include "game/collection/iap/i_iap_config.hpp"
#include "game/frame/persistence/i_slots_persistence.hpp"
#include "game/frame/resources/i_resources_service.hpp"
#include "game/frame/savegame/i_savegame_service.hpp"
#include "game/gameplay/core/item_received_event.hpp"

namespace iap {

class PurchaseGrants final {
public:
    PurchaseGrants(const IIapConfig& config, resources::IResourcesService& resourcesService,
                   persistence::ISlotsPersistence& slotsPersistence, savegame::ISavegameService& savegameService)
        : _config(config),
          _resourcesService(resourcesService),
          _slotsPersistence(slotsPersistence),
          _savegameService(savegameService) {}

    // The reward message that announces the grant; nothing, and nothing paid, for a
    // product the catalogue does not sell.
    std::optional<rewards::ItemReceivedEvent> Grant(const std::string& productId);

private:
    const IIapConfig& _config;
    resources::IResourcesService& _resourcesService;
    persistence::ISlotsPersistence& _slotsPersistence;
    savegame::ISavegameService& _savegameService;
};

}  // namespace iap
