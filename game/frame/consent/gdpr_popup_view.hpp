#pragma once
#include <memory>

#include "engine/assets/art_kit.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/frame/popups/abstract_popup_view.hpp"

namespace consent {

// The consent notice: a rich text "text" whose links carry the address to open,
// made tappable by a button on the same node, and the "acceptButton".
class GdprPopupView final : public popups::AbstractPopupView {
public:
    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art);

    engine::ui::Button* AcceptButton() const { return _acceptButton.lock().get(); }
    engine::ui::Text* Text() const { return _text.lock().get(); }
    // Receives the presses and releases on the text.
    engine::ui::Button* TextButton() const { return _textButton.lock().get(); }

private:
    std::weak_ptr<engine::ui::Button> _acceptButton;
    std::weak_ptr<engine::ui::Text> _text;
    std::weak_ptr<engine::ui::Button> _textButton;
};

}  // namespace consent
