#pragma once
#include <memory>
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/frame/popups/abstract_popup_view.hpp"

namespace slots {

// Out of spins: the offer "spinsText" and its "watchAdButton", and the close control
// "closeButton".
class WatchVideoForSpinsPopupView final : public popups::AbstractPopupView {
public:
    // Root "WatchVideoForSpinsPopupView".
    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art);

    engine::ui::Button& WatchAdButton() const { return *_watchAdButton.lock(); }
    void SetSpinsText(std::string text);

private:
    std::weak_ptr<engine::ui::Button> _watchAdButton;
    std::weak_ptr<engine::ui::Text> _spinsText;
};

}  // namespace slots
