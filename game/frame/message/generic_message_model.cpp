/*
 * Registers completion of the message command with the disposer, so subscribers are told when the
 * scope ends.
 */
#include "game/frame/message/generic_message_model.hpp"

namespace message {

GenericMessageModel::GenericMessageModel(lifetime::IDisposer& disposer) {
    // Captured weakly, so the callback neither keeps the subject alive nor needs the model to
    // exist still.
    lifetime::OnDisposal(disposer, [command = std::weak_ptr(_showMessageCommand)] {
        if (auto live = command.lock()) live->OnCompleted();
    });
}

}  // namespace message
