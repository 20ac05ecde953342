#pragma once
#include "game/debug/cheat_container.hpp"
#include "game/frame/persistence/i_slots_persistence.hpp"
#include "game/frame/resources/i_resources_service.hpp"

namespace cheats {

// Coins and spins for nothing; they show at once and reach the file with the next save.
class ResourcesCheats final : public CheatContainer {
public:
    static constexpr uint32_t KCoins = 10000;
    static constexpr uint32_t KSpins = 100;

    ResourcesCheats(resources::IResourcesService& resources, persistence::ISlotsPersistence& slots)
        : _resources(resources), _slots(slots) {}

    std::vector<CheatOption> Options() override;

private:
    resources::IResourcesService& _resources;
    persistence::ISlotsPersistence& _slots;
};

}  // namespace cheats
