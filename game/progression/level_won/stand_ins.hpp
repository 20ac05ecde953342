#pragma once
// What the level-won panel works with while the chapter-complete panel does not
// exist yet: the next level starts at once.
#include "engine/di/initializable.hpp"
#include "engine/rx/message_broker.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/progression/complete_chapter/complete_chapter_event.hpp"

namespace level_won {

// Hands a completed chapter straight back, as the chapter-complete panel would
// after closing.
class NoChapterCompletePanel final : public engine::di::IInitializable {
public:
    NoChapterCompletePanel(engine::rx::MessageBroker& messageBroker, lifetime::IDisposer& disposer)
        : _messageBroker(messageBroker), _disposer(disposer) {}

    void Initialize() override {
        _disposer.Add(_messageBroker.Receive<complete_chapter::CompleteChapterEvent>().Subscribe(
            [](const complete_chapter::CompleteChapterEvent& event) {
                if (event.OnComplete) event.OnComplete();
            }));
    }

private:
    engine::rx::MessageBroker& _messageBroker;
    lifetime::IDisposer& _disposer;
};

}  // namespace level_won
