#pragma once
#include <memory>
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace ads {

// The desktop stand-in's full-screen ad: the ad itself ("adButton", a tap on it is
// a click on the ad), its "titleText", the "countdownText" and the "closeButton".
class AdOverlayView final : public engine::scene::Component {
public:
    // Root "AdOverlayView" on a canvas above every popup and the busy indicator.
    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art);

    engine::ui::Button* AdButton() const { return _adButton.lock().get(); }
    engine::ui::Button* CloseButton() const { return _closeButton.lock().get(); }
    void SetTitle(std::string text);
    void SetCountdown(std::string text);
    void SetVisible(bool visible);
    bool Visible() const;

private:
    std::weak_ptr<engine::ui::Button> _adButton;
    std::weak_ptr<engine::ui::Text> _titleText;
    std::weak_ptr<engine::ui::Text> _countdownText;
    std::weak_ptr<engine::ui::Button> _closeButton;
};

}  // namespace ads
