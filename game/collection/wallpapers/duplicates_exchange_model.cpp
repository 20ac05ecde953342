/*
 * Trades one batch of duplicates for spins on each call. Whether a trade is possible is derived
 * from the collection's duplicate count, so it follows that count without being set here.
 */
#include "game/collection/wallpapers/duplicates_exchange_model.hpp"

#include "game/gameplay/core/item_received_event.hpp"

namespace wallpapers {

// The threshold is inclusive: 9 duplicates give false, 10 give true.
DuplicatesExchangeModel::DuplicatesExchangeModel(album::ICollectionModel& collectionModel,
                                                 persistence::ISlotsPersistence& slots,
                                                 savegame::ISavegameService& savegameService,
                                                 engine::rx::MessageBroker& messageBroker)
    : _collectionModel(collectionModel),
      _slots(slots),
      _savegameService(savegameService),
      _messageBroker(messageBroker),
      _canExchange(engine::rx::Select(collectionModel.DuplicateWallpapers(),
                                      [](int duplicates) { return duplicates >= KDuplicatesRequired; })) {}

void DuplicatesExchangeModel::ExchangeDuplicates() {
    // One call trades a single batch: with 23 duplicates it removes 10, and a further call is
    // needed for the next 10.
    if (!_canExchange.Value()) return;
    _slots.AddSpins(KSpinRewardAmount, false);
    _collectionModel.RemoveDuplicates(KDuplicatesRequired);
    _messageBroker.Publish(
        rewards::ItemReceivedEvent::Spins(rewards::ItemSource::DuplicatesExchange, KSpinRewardAmount));
    // Saved after both the spins and the removal, so the two sides of the trade are stored
    // together.
    _savegameService.Save(false);
}

}  // namespace wallpapers
