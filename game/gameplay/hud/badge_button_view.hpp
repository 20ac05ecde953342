#pragma once
// An entry button with a badge, as the map, the HUD and the slot machine's screen
// place them: an icon on a button, a badge while its feature holds something to
// collect, and a canvas of its own that the feature's tutorial lifts above its
// overlay, with an arrow. The quest and album buttons are its two kinds.
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"

namespace hud {

class BadgeButtonView : public engine::scene::Component {
public:
    struct Parts {
        engine::ui::Button& button;
        engine::scene::Node& notification;
        engine::scene::Canvas& canvas;
        engine::scene::Node& tutorialArrow;
    };

    explicit BadgeButtonView(Parts parts) : _parts(parts) {}

    engine::ui::Button& Button() const { return _parts.button; }
    void SetButtonVisible(bool visible) { _parts.button.GetNode().SetActive(visible); }
    void SetNotificationVisible(bool visible) { _parts.notification.SetActive(visible); }
    void SetOverrideSorting(bool lifted);

protected:
    struct Look {
        std::string icon;
        std::string notificationName;
        std::string arrowName;
    };

    // The button "<name>" under `parent`, hidden until its feature unlocks; its arrow
    // stands above it pointing down at it.
    static Parts Build(engine::scene::Node& parent, engine::assets::ArtKit& art, std::string name,
                       engine::gfx::Vec2 position, const Look& look);

private:
    Parts _parts;
};

}  // namespace hud
