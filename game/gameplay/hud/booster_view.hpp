#pragma once
// One booster's button in the HUD's boosters bar, "BoosterView_<Type>": the
// booster's "icon", the stock number "amountText" on its badge "amountBg", the
// "emptyImage" marker shown at stock 0, a "lockedImage" kept hidden, and the
// tutorial arrow "tutorialArrow". The button has a canvas of its own, which
// sorts above the overlays while the button is lifted.
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/gfx/math.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/gameplay/core/booster_type.hpp"

namespace hud {

class BoosterView final : public engine::scene::Component {
public:
    struct Parts {
        boosters::BoosterType type;
        engine::ui::Image& icon;
        engine::scene::Node& amountBg;
        engine::scene::Node& emptyImage;
        engine::scene::Node& lockedImage;
        engine::ui::Text& amountText;
        engine::ui::Button& button;
        engine::scene::Canvas& canvas;
        engine::scene::Node& tutorialArrow;
    };

    // Starts hidden.
    static BoosterView& Create(engine::scene::Node& parent, boosters::BoosterType type, engine::gfx::Vec2 position,
                               engine::assets::ArtKit& art);

    explicit BoosterView(Parts parts) : _parts(parts) {}

    boosters::BoosterType Type() const { return _parts.type; }
    engine::ui::Button& Button() const { return _parts.button; }
    const Parts& GetParts() const { return _parts; }

    // The number shows only above 0, the empty marker only at 0 or below.
    void SetAmount(int amount, bool locked);
    void SetOverrideSorting(bool lifted) { _parts.canvas.overrideSorting = lifted; }
    void SetVisible(bool visible) { GetNode().SetActive(visible); }
    void SetTutorialArrowVisible(bool visible) { _parts.tutorialArrow.SetActive(visible); }

private:
    Parts _parts;
};

}  // namespace hud
