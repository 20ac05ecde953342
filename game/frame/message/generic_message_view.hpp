/*
 * Access to the message box from its root node: texts and button are reached through weak
 * references, and showing or hiding switches the node's active flag, so a hidden box keeps its
 * view and is refilled by the next message.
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

class GenericMessageView final : public engine::scene::Component {
public:
    // Root "GenericMessageView" with "titleText", "messageText" and "button".
    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art);

    // Null once the button no longer exists; the returned pointer does not extend its life.
    engine::ui::Button* Button() const { return _button.lock().get(); }
    void SetTitle(std::string title);
    void SetMessage(std::string message);
    void SetVisible(bool visible) { GetNode().SetActive(visible); }
    bool Visible() const { return GetNode().ActiveSelf(); }

private:
    std::weak_ptr<engine::ui::Text> _titleText;
    std::weak_ptr<engine::ui::Text> _messageText;
    std::weak_ptr<engine::ui::Button> _button;
};

}  // namespace message
