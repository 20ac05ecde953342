#pragma once
#include "engine/di/initializable.hpp"
#include "engine/rx/message_broker.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/savegame/savegame.hpp"

namespace statistics {

// Keeps the longest chain ever merged in the Statistics record; the file gets it
// with the next save.
class StatisticsModel final : public engine::di::IInitializable {
public:
    StatisticsModel(savegame::Savegame& savegame, engine::rx::MessageBroker& messageBroker,
                    lifetime::IDisposer& disposer);

    void Initialize() override;

private:
    savegame::Savegame& _savegame;
    engine::rx::MessageBroker& _messageBroker;
    lifetime::IDisposer& _disposer;
};

}  // namespace statistics
