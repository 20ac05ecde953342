#pragma once
#include "game/collection/wallpapers/chest_model.hpp"
#include "game/debug/cheat_container.hpp"
#include "game/frame/persistence/i_slots_persistence.hpp"
#include "game/frame/resources/i_resources_service.hpp"

namespace cheats {

// Coins and spins for nothing, shown at once and written with the next save, and a
// wallpaper chest opened without paying.
class ResourcesCheats final : public CheatContainer {
public:
    static constexpr uint32_t KCoins = 10000;
    static constexpr uint32_t KSpins = 100;

    ResourcesCheats(resources::IResourcesService& resources, persistence::ISlotsPersistence& slots,
                    wallpapers::IChestModel& chest)
        : _resources(resources), _slots(slots), _chest(chest) {}

    std::vector<CheatOption> Options() override;

private:
    resources::IResourcesService& _resources;
    persistence::ISlotsPersistence& _slots;
    wallpapers::IChestModel& _chest;
};

}  // namespace cheats
