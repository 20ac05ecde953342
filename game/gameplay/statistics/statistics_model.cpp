/*
 * Listens for merged chains on the message broker and raises the savegame's longest-chain record;
 * nothing is counted before Initialize has run.
 */
#include "game/gameplay/statistics/statistics_model.hpp"

#include "game/gameplay/core/elements_combined_event.hpp"

namespace statistics {

StatisticsModel::StatisticsModel(savegame::Savegame& savegame, engine::rx::MessageBroker& messageBroker,
                                 lifetime::IDisposer& disposer)
    : _savegame(savegame), _messageBroker(messageBroker), _disposer(disposer) {}

void StatisticsModel::Initialize() {
    // The handler captures this, so the subscription held by the disposer must end before the
    // model does.
    _disposer.Add(_messageBroker.Receive<selection::ElementsCombinedEvent>().Subscribe(
        [this](const selection::ElementsCombinedEvent& event) {
            auto& longest = _savegame.Statistics.LongestConnect;
            // With a record of 7, chains of 5 and 7 change nothing and a chain of 8 replaces it.
            if (event.ChainLength() > longest) longest = event.ChainLength();
        }));
}

}  // namespace statistics
