/*
 * Offers the exchange as observable state plus one action. A caller can watch the duplicate count
 * and CanExchange, read the terms, and call ExchangeDuplicates to trade. The implementation owns
 * no count: it passes on the collection model's property and derives the flag from it.
 */
#pragma once
// Ten duplicate wallpapers buy ten spins.
#include <cstdint>

#include "engine/rx/message_broker.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/frame/persistence/i_slots_persistence.hpp"
#include "game/frame/savegame/i_savegame_service.hpp"
#include "game/gameplay/core/i_collection_model.hpp"

namespace wallpapers {

// What users of the exchange depend on; the terms are exposed as methods, so callers need not
// repeat the numbers.
class IDuplicatesExchangeModel {
public:
    virtual ~IDuplicatesExchangeModel() = default;
    virtual int DuplicatesRequired() const = 0;
    virtual uint32_t SpinRewardAmount() const = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<int>& DuplicateWallpapers() const = 0;
    // Turns true when the count reaches DuplicatesRequired and false when it falls below.
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& CanExchange() const = 0;
    // Does nothing while fewer than DuplicatesRequired are held.
    virtual void ExchangeDuplicates() = 0;
};

class DuplicatesExchangeModel final : public IDuplicatesExchangeModel {
public:
    // The cost and the reward are separate constants that happen to be equal; changing one leaves
    // the other as it is.
    static constexpr int KDuplicatesRequired = 10;
    static constexpr uint32_t KSpinRewardAmount = 10;

    DuplicatesExchangeModel(album::ICollectionModel& collectionModel, persistence::ISlotsPersistence& slots,
                            savegame::ISavegameService& savegameService, engine::rx::MessageBroker& messageBroker);

    int DuplicatesRequired() const override { return KDuplicatesRequired; }
    uint32_t SpinRewardAmount() const override { return KSpinRewardAmount; }
    // The collection model's own property, not a copy, so the returned reference is tied to that
    // model's lifetime.
    const engine::rx::IReadOnlyReactiveProperty<int>& DuplicateWallpapers() const override {
        return _collectionModel.DuplicateWallpapers();
    }
    const engine::rx::IReadOnlyReactiveProperty<bool>& CanExchange() const override { return _canExchange; }
    void ExchangeDuplicates() override;

private:
    // Held by reference, so the services must outlive this model.
    album::ICollectionModel& _collectionModel;
    persistence::ISlotsPersistence& _slots;
    savegame::ISavegameService& _savegameService;
    engine::rx::MessageBroker& _messageBroker;
    // Read-only here: it changes through the duplicate count alone.
    engine::rx::ReadOnlyReactiveProperty<bool> _canExchange;
};

}  // namespace wallpapers
