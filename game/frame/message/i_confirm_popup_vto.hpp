#pragma once
#include <functional>
#include <string>

namespace message {

// What the confirm popup shows, and what confirming it does (may be empty).
class IConfirmPopupVto {
public:
    virtual ~IConfirmPopupVto() = default;
    virtual const std::string& Title() const = 0;
    virtual const std::string& Message() const = 0;
    virtual const std::string& ConfirmButtonText() const = 0;
    virtual const std::string& CancelButtonText() const = 0;
    virtual const std::function<void()>& OnConfirm() const = 0;
};

}  // namespace message
