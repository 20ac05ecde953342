/*
 * Derives a tier's two flags from the collection model and pays its reward; the claimed flag
 * changes by way of the record, not directly in ClaimRewards.
 */
#include "game/collection/album/album_item_model.hpp"

#include "game/gameplay/core/item_received_event.hpp"

namespace album {

// With a highest discovered tier of 4, tier 4 is discovered and tier 5 is not. The initializer of
// _claimed calls IsClaimedInRecord, so _tierNumber and _services must stay declared before it.
AlbumItemModel::AlbumItemModel(int tierNumber, Services services)
    : _tierNumber(tierNumber),
      _services(services),
      _discovered(engine::rx::Select(services.collectionModel.HighestDiscoveredTier(),
                                     [tierNumber](int highest) { return highest >= tierNumber; })),
      _claimed(IsClaimedInRecord()) {
    _services.disposer.Add(_services.collectionModel.ClaimedAlbumTiers().ObserveCountChanged().Subscribe(
        [this](int) { _claimed.SetValue(IsClaimedInRecord()); }));
}

bool AlbumItemModel::IsClaimedInRecord() const {
    return _services.collectionModel.ClaimedAlbumTiers().IndexOf(_tierNumber) >= 0;
}

void AlbumItemModel::ClaimRewards() {
    // The reward is in the balance before the claim's save, so the file never holds
    // a claimed tier that paid nothing.
    if (_tierNumber == 1) {
        _services.resourcesService.AddCoins(KFirstTierCoins, true);
    } else {
        _services.slotsPersistence.AddSpins(KTierSpins, true);
    }
    _services.collectionModel.ClaimAlbumTier(_tierNumber);
    // Published last, so listeners find the reward paid and the claim recorded.
    _services.messageBroker.Publish(
        _tierNumber == 1 ? rewards::ItemReceivedEvent::Coin(rewards::ItemSource::Gift, KFirstTierCoins)
                         : rewards::ItemReceivedEvent::Spins(rewards::ItemSource::Gift, KTierSpins));
}

}  // namespace album
