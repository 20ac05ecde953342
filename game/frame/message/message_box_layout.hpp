#pragma once
// The shared look of the plain boxes: a dimmed screen, a panel, a title and a message.
#include <memory>
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/text.hpp"

namespace message {

struct MessageBoxParts {
    std::shared_ptr<engine::scene::Node> root;
    engine::scene::Node* panel = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* message = nullptr;
};

MessageBoxParts CreateMessageBox(engine::assets::ArtKit& art, std::string rootName);

// A label's text, if the label still exists.
void SetLabel(const std::weak_ptr<engine::ui::Text>& label, std::string text);

}  // namespace message
