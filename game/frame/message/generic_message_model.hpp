/*
 * Publishes messages as events: ShowMessage wraps the two strings in one value and pushes it
 * through a subject that observers reach by ShowMessageCommand. Nothing is kept for later
 * subscribers.
 */
#pragma once
#include <memory>

#include "engine/rx/subject.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/message/i_generic_message_model.hpp"

namespace message {

// The command completes when the context's scope ends.
class GenericMessageModel final : public IGenericMessageModel {
public:
    explicit GenericMessageModel(lifetime::IDisposer& disposer);

    engine::rx::Observable<GenericMessageVto> ShowMessageCommand() const override {
        return _showMessageCommand->AsObservable();
    }
    void ShowMessage(std::string title, std::string message) override {
        _showMessageCommand->OnNext(GenericMessageVto(std::move(title), std::move(message)));
    }

private:
    // Held by shared_ptr so that the disposal callback can take a weak reference and skip
    // completion if the model has gone first.
    std::shared_ptr<engine::rx::Subject<GenericMessageVto>> _showMessageCommand =
        std::make_shared<engine::rx::Subject<GenericMessageVto>>();
};

}  // namespace message
