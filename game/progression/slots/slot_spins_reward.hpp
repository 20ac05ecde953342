#pragma once
// The slot machine's side of a won level's reward: from its unlock level a win pays
// spins, shown with the spin symbol, announced as a reward message and seen once
// the received-item popup that shows them has closed.
#include "engine/assets/art_kit.hpp"
#include "engine/rx/message_broker.hpp"
#include "game/gameplay/core/i_received_item_presenter.hpp"
#include "game/gameplay/core/item_received_event.hpp"
#include "game/progression/level_won/i_spins_reward.hpp"
#include "game/progression/slots/i_slots_config.hpp"

namespace slots {

class SlotSpinsReward final : public level_won::ISpinsReward {
public:
    SlotSpinsReward(const ISlotsConfig& slotsConfig, engine::assets::ArtKit& artKit,
                    engine::rx::MessageBroker& messageBroker, const rewards::IReceivedItemPresenter& receivedItems)
        : _slotsConfig(slotsConfig),
          _artKit(artKit),
          _messageBroker(messageBroker),
          _receivedItems(receivedItems) {}

    std::optional<int> UnlockSlotsLevel() const override { return _slotsConfig.UnlockSlotsLevel(); }
    engine::gfx::Sprite SpinSprite() const override {
        return _artKit.Sprite(_slotsConfig.GetSprite(SlotElementType::Spin, false).Id()).value_or(engine::gfx::Sprite{});
    }
    engine::rx::Observable<engine::rx::Unit> AnnounceSpins(uint32_t amount) override {
        _messageBroker.Publish(rewards::ItemReceivedEvent::Spins(rewards::ItemSource::WinLevel, amount));
        return _receivedItems.AnnouncementClosed().First();
    }

private:
    const ISlotsConfig& _slotsConfig;
    engine::assets::ArtKit& _artKit;
    engine::rx::MessageBroker& _messageBroker;
    const rewards::IReceivedItemPresenter& _receivedItems;
};

}  // namespace slots
