#pragma once
#include <memory>

#include "engine/rx/observable.hpp"
#include "game/frame/message/i_confirm_popup_vto.hpp"

namespace message {

// A plain modal box with a confirm and a cancel button.
class IConfirmPopupModel {
public:
    virtual ~IConfirmPopupModel() = default;
    virtual engine::rx::Observable<std::shared_ptr<const IConfirmPopupVto>> ShowMessageCommand() const = 0;
    virtual void ShowPopup(std::shared_ptr<const IConfirmPopupVto> confirmPopupVto) = 0;
};

}  // namespace message
