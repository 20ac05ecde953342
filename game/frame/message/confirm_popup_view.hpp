/*
 * Gives the popup's controller access to its texts and buttons without owning them. The widgets
 * are held weakly, so once one is gone its getter yields null and its setter does nothing;
 * visibility is the active flag of the component's own node.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace message {

class ConfirmPopupView final : public engine::scene::Component {
public:
    // Root "ConfirmPopupView" with "titleText", "messageText", "confirmButton"
    // (label "confirmText") and "cancelButton" (label "cancelText").
    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art);

    // The temporary shared_ptr ends with the return, so the raw pointer does not keep the button
    // alive; use it at once and do not store it.
    engine::ui::Button* ConfirmButton() const { return _confirmButton.lock().get(); }
    engine::ui::Button* CancelButton() const { return _cancelButton.lock().get(); }
    void SetTitle(std::string title);
    void SetMessage(std::string message);
    void SetConfirmText(std::string text);
    void SetCancelText(std::string text);
    void SetVisible(bool visible) { GetNode().SetActive(visible); }
    bool Visible() const { return GetNode().ActiveSelf(); }

private:
    std::weak_ptr<engine::ui::Text> _titleText;
    std::weak_ptr<engine::ui::Text> _messageText;
    std::weak_ptr<engine::ui::Text> _confirmText;
    std::weak_ptr<engine::ui::Text> _cancelText;
    std::weak_ptr<engine::ui::Button> _confirmButton;
    std::weak_ptr<engine::ui::Button> _cancelButton;
};

}  // namespace message
