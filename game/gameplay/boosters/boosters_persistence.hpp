#pragma once
#include <map>
#include <memory>

#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/savegame/savegame.hpp"
#include "game/gameplay/boosters/i_boosters_persistence.hpp"

namespace boosters {

// A stock per booster type over the record's list. Loading mends what a hand-edited
// or damaged file may hold: a negative amount counts as 0, and a later record of a
// type already listed is merged into the first one, so no record is left that the
// stocks would not write. Stocks write their record by its place in the list, which
// stays valid as records are appended.
class BoostersPersistence final : public IBoostersPersistence {
public:
    // `inventory` is the shared record and must outlive the adapter.
    BoostersPersistence(savegame::InventorySavegame& inventory, lifetime::IDisposer& disposer);
    BoostersPersistence(const BoostersPersistence&) = delete;
    BoostersPersistence& operator=(const BoostersPersistence&) = delete;

    const engine::rx::IReadOnlyReactiveProperty<int>& GetBoosterAmount(BoosterType type) override;
    void AddBooster(BoosterType type, int amount) override;
    void RemoveBooster(BoosterType type) override;

private:
    engine::rx::ReactiveProperty<int>& Stock(BoosterType type);
    engine::rx::ReactiveProperty<int>& Follow(size_t recordIndex);

    savegame::InventorySavegame& _inventory;
    lifetime::IDisposer& _disposer;
    std::map<BoosterType, std::unique_ptr<engine::rx::ReactiveProperty<int>>> _stocks;
};

}  // namespace boosters
