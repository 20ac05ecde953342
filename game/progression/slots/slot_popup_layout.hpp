#pragma once
// The frame both slot-machine popups share: dimmer, blur, a panel with a title, a
// close control "closeButton" and the "watchAdButton" with its ad icon.
#include <memory>
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace slots {

struct SlotPopupParts {
    std::shared_ptr<engine::scene::Node> root;
    engine::scene::Node* content = nullptr;
    engine::ui::Button* closeButton = nullptr;
    engine::ui::Button* watchAdButton = nullptr;
};

// Above the level-won panel, below message boxes.
inline constexpr int KSlotPopupSortingOrder = 600;

SlotPopupParts CreateSlotPopup(engine::assets::ArtKit& art, std::string rootName, std::string title,
                               std::string watchAdLabel);
// A centred dark label on the popup's panel.
engine::ui::Text& AddPopupLabel(engine::scene::Node& content, std::string name, std::string text, float fontSize,
                                float y);

}  // namespace slots
