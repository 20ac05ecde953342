/*
 * Relays popup requests to whoever is subscribed: ShowPopup pushes the request straight into a
 * subject, and nothing is stored, so a request made before anyone subscribes is not replayed.
 */
#pragma once
#include <memory>

#include "engine/rx/subject.hpp"
#include "game/frame/message/i_confirm_popup_model.hpp"

namespace message {

class ConfirmPopupModel final : public IConfirmPopupModel {
public:
    engine::rx::Observable<std::shared_ptr<const IConfirmPopupVto>> ShowMessageCommand() const override {
        return _showMessageCommand.AsObservable();
    }
    void ShowPopup(std::shared_ptr<const IConfirmPopupVto> confirmPopupVto) override {
        _showMessageCommand.OnNext(confirmPopupVto);
    }

private:
    engine::rx::Subject<std::shared_ptr<const IConfirmPopupVto>> _showMessageCommand;
};

}  // namespace message
