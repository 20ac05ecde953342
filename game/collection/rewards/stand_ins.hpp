#pragma once
// Until the received-item popup shows rewards, nothing would ever release what a
// grant holds back in a display buffer: this reader of every reward message
// releases held-back coins and spins at once, so the counters never stay short.
#include "engine/di/initializable.hpp"
#include "engine/rx/message_broker.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/persistence/i_slots_persistence.hpp"
#include "game/frame/resources/i_resources_service.hpp"
#include "game/gameplay/core/i_received_item_presenter.hpp"
#include "game/gameplay/core/item_received_event.hpp"

namespace rewards {

class NoReceivedItemPopup final : public engine::di::IInitializable, public IReceivedItemPresenter {
public:
    NoReceivedItemPopup(engine::rx::MessageBroker& messageBroker, resources::IResourcesService& resourcesService,
                        persistence::ISlotsPersistence& slotsPersistence, lifetime::IDisposer& disposer)
        : _messageBroker(messageBroker),
          _resourcesService(resourcesService),
          _slotsPersistence(slotsPersistence),
          _disposer(disposer) {}

    void Initialize() override {
        _disposer.Add(_messageBroker.Receive<ItemReceivedEvent>().Subscribe([this](const ItemReceivedEvent& event) {
            if (event.Type == ItemType::Coin) _resourcesService.BufferedCoins().Debuffer(event.Amount);
            if (event.Type == ItemType::Spin) _slotsPersistence.BufferedSpins().Debuffer(event.Amount);
        }));
    }

    // Nothing is shown, so every announcement has closed at once.
    engine::rx::Observable<engine::rx::Unit> AnnouncementClosed() const override {
        return engine::rx::Observable<engine::rx::Unit>::Return({});
    }

private:
    engine::rx::MessageBroker& _messageBroker;
    resources::IResourcesService& _resourcesService;
    persistence::ISlotsPersistence& _slotsPersistence;
    lifetime::IDisposer& _disposer;
};

}  // namespace rewards
