#pragma once
// The overlay shown while a booster is selected, on a canvas root
// "BoosterUseOverlayView" between the HUD and a lifted button: a light dimmer that
// lets every tap through, and one explanation row per booster under
// "boosterOverlays" ("Organize" ... "Combine", each with "title" and "description"),
// of which only the selected booster's shows, and the "useButton" for the boosters
// that act on the whole board.
#include <array>
#include <memory>
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/gameplay/core/booster_type.hpp"

namespace boosters {

class BoosterUseOverlayView final : public engine::scene::Component {
public:
    static constexpr int KSortingOrder = 30;

    struct BoosterOverlayView {
        BoosterType type;
        engine::scene::Node* overlay;
        engine::ui::Text* title;
        engine::ui::Text* description;
    };

    struct Parts {
        engine::scene::Canvas& canvas;
        std::array<BoosterOverlayView, 4> boosterOverlays;
        engine::ui::Button& useButton;
    };

    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art);

    explicit BoosterUseOverlayView(Parts parts) : _parts(parts) {}

    engine::scene::Canvas& Canvas() const { return _parts.canvas; }
    engine::ui::Button& UseButton() const { return _parts.useButton; }
    // Fills the explanation row of `type`.
    void SetExplanation(BoosterType type, std::string title, std::string description);
    void SetBoosterType(BoosterType boosterType);
    void SetVisible(bool visible) { GetNode().SetActive(visible); }
    bool Visible() const { return GetNode().ActiveSelf(); }

    // Organize and Evolve act on the whole board; Swap and Combine on tapped elements.
    static bool ShouldShowUseButton(BoosterType boosterType) {
        return boosterType == BoosterType::Organize || boosterType == BoosterType::Evolve;
    }

private:
    Parts _parts;
};

}  // namespace boosters
