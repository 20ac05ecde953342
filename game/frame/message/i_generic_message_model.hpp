#pragma once
#include <string>

#include "engine/rx/observable.hpp"
#include "game/frame/message/generic_message_vto.hpp"

namespace message {

// A plain message box with one button: no animation, no pause, no popup registry.
class IGenericMessageModel {
public:
    virtual ~IGenericMessageModel() = default;
    virtual engine::rx::Observable<GenericMessageVto> ShowMessageCommand() const = 0;
    virtual void ShowMessage(std::string title, std::string message) = 0;
};

}  // namespace message
