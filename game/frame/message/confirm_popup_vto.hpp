/*
 * Plain holder for one popup request: the caller fills it through the setters, then passes it on
 * as the read-only interface. The getters return references into this object, so they are valid
 * only while it lives, and a later setter call changes what they show.
 */
#pragma once
#include <functional>
#include <string>

#include "game/frame/message/i_confirm_popup_vto.hpp"

namespace message {

class ConfirmPopupVto final : public IConfirmPopupVto {
public:
    const std::string& Title() const override { return _title; }
    const std::string& Message() const override { return _message; }
    const std::string& ConfirmButtonText() const override { return _confirmButtonText; }
    const std::string& CancelButtonText() const override { return _cancelButtonText; }
    const std::function<void()>& OnConfirm() const override { return _onConfirm; }

    void SetTitle(std::string title) { _title = std::move(title); }
    void SetMessage(std::string message) { _message = std::move(message); }
    void SetConfirmButtonText(std::string text) { _confirmButtonText = std::move(text); }
    void SetCancelButtonText(std::string text) { _cancelButtonText = std::move(text); }
    void SetOnConfirm(std::function<void()> onConfirm) { _onConfirm = std::move(onConfirm); }

private:
    std::string _title;
    std::string _message;
    std::string _confirmButtonText;
    std::string _cancelButtonText;
    // Empty by default; the controller tests it before the call, so confirming a request without
    // an action just closes the popup.
    std::function<void()> _onConfirm;
};

}  // namespace message
