/*
 * Keeps booster stocks as observable numbers that write their changes straight back into the
 * inventory record. Construction first repairs the record list, then builds a stock for each
 * record left. A type asked for later gets a new record at 0 on first use, even by a mere read, so
 * adding and removing need not check whether the type is known.
 */
#include "game/gameplay/boosters/boosters_persistence.hpp"

#include <algorithm>
#include <limits>

#include "engine/platform/log.hpp"
#include "game/gameplay/boosters/booster_names.hpp"

namespace boosters {

namespace {

int SaturatingSum(int a, int b) {
    constexpr int KMax = std::numeric_limits<int>::max();
    // Compares before adding, because signed overflow is undefined. b must not be negative, or
    // KMax - b would itself overflow; both callers see to that.
    return a > KMax - b ? KMax : a + b;
}

// Negative amounts as 0, and every type in one record, the first of its kind.
void Mend(std::vector<savegame::BoosterSavegame>& records) {
    std::vector<savegame::BoosterSavegame> mended;
    // For example, {2, 3}, {1, -4}, {2, 5} becomes {2, 8}, {1, 0}.
    for (const auto& record : records) {
        const int amount = std::max(record.Amount, 0);
        auto first = std::ranges::find(mended, record.Type, &savegame::BoosterSavegame::Type);
        if (first == mended.end()) {
            mended.push_back({record.Type, amount});
        } else {
            first->Amount = SaturatingSum(first->Amount, amount);
        }
    }
    records = std::move(mended);
}

}  // namespace

BoostersPersistence::BoostersPersistence(savegame::InventorySavegame& inventory, lifetime::IDisposer& disposer)
    : _inventory(inventory), _disposer(disposer) {
    // Has to come before Follow: merging shifts records, and a stock keeps the index it was given.
    Mend(_inventory.Boosters);
    for (size_t i = 0; i < _inventory.Boosters.size(); ++i) Follow(i);
}

engine::rx::ReactiveProperty<int>& BoostersPersistence::Follow(size_t recordIndex) {
    auto& records = _inventory.Boosters;
    auto& stock = _stocks[static_cast<BoosterType>(records[recordIndex].Type)];
    stock = std::make_unique<engine::rx::ReactiveProperty<int>>(records[recordIndex].Amount);
    // Captures the list and an index, not the record's address, since push_back in Stock may move
    // the records in memory.
    _disposer.Add(stock->Subscribe([&records, recordIndex](int amount) { records[recordIndex].Amount = amount; }));
    return *stock;
}

engine::rx::ReactiveProperty<int>& BoostersPersistence::Stock(BoosterType type) {
    if (auto found = _stocks.find(type); found != _stocks.end()) return *found->second;
    _inventory.Boosters.push_back({static_cast<int>(type), 0});
    return Follow(_inventory.Boosters.size() - 1);
}

const engine::rx::IReadOnlyReactiveProperty<int>& BoostersPersistence::GetBoosterAmount(BoosterType type) {
    return Stock(type);
}

void BoostersPersistence::AddBooster(BoosterType type, int amount) {
    if (amount < 0) {
        engine::platform::Log::Error("Cannot add a negative amount of boosters of type: " + BoosterTypeName(type));
        return;
    }
    auto& stock = Stock(type);
    stock.SetValue(SaturatingSum(stock.Value(), amount));
}

void BoostersPersistence::RemoveBooster(BoosterType type) {
    auto& stock = Stock(type);
    if (stock.Value() <= 0) {
        engine::platform::Log::Error("Cannot remove boosters of type: " + BoosterTypeName(type));
        return;
    }
    stock.SetValue(stock.Value() - 1);
}

}  // namespace boosters
