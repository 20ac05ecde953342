#pragma once
// One tier page of the album: discovered once the board has reached the tier, and
// its one-time reward (500 coins for tier 1, 10 spins for any other) once claimed.
// The album screen makes one per tier while it is shown.
#include <cstdint>

#include "engine/di/factory.hpp"
#include "engine/rx/message_broker.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/persistence/i_slots_persistence.hpp"
#include "game/frame/resources/i_resources_service.hpp"
#include "game/gameplay/core/i_collection_model.hpp"

namespace album {

class IAlbumItemModel {
public:
    virtual ~IAlbumItemModel() = default;
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& Discovered() const = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& Claimed() const = 0;
    // Tiers count from 1.
    virtual int TierNumber() const = 0;
    // Pays the tier's reward through the display buffer and records the claim, which
    // saves. The album offers it only for a discovered tier not yet claimed.
    virtual void ClaimRewards() = 0;
};

class AlbumItemModel final : public IAlbumItemModel {
public:
    static constexpr uint32_t KFirstTierCoins = 500;
    static constexpr uint32_t KTierSpins = 10;

    // Takes the tier number; bound in the album scene's context.
    using Factory = engine::di::Factory<AlbumItemModel, int>;

    struct Services {
        ICollectionModel& collectionModel;
        resources::IResourcesService& resourcesService;
        persistence::ISlotsPersistence& slotsPersistence;
        engine::rx::MessageBroker& messageBroker;
        lifetime::IDisposer& disposer;
    };

    AlbumItemModel(int tierNumber, Services services);
    AlbumItemModel(const AlbumItemModel&) = delete;
    AlbumItemModel& operator=(const AlbumItemModel&) = delete;

    const engine::rx::IReadOnlyReactiveProperty<bool>& Discovered() const override { return _discovered; }
    const engine::rx::IReadOnlyReactiveProperty<bool>& Claimed() const override { return _claimed; }
    int TierNumber() const override { return _tierNumber; }
    void ClaimRewards() override;

private:
    bool IsClaimedInRecord() const;

    int _tierNumber;
    Services _services;
    engine::rx::ReadOnlyReactiveProperty<bool> _discovered;
    engine::rx::ReactiveProperty<bool> _claimed;
};

}  // namespace album
