/*
 * Gives the win flow one place to fill and move the upgrade sub-panel without knowing its node
 * layout. It keeps no state beyond references to its widgets: WinLevelController sets picture,
 * progress and description before a showing, slides the panel through Transform, and subscribes to
 * NextButton once for the view's lifetime.
 */
#pragma once
// The upgrade sub-panel: the upgrade's progress badge "targetProgress", the element
// to connect "targetImage", the description "targetDescriptionText" and the
// "nextButton".
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/gfx/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/gameplay/hud/target_progress_view.hpp"

namespace level_won {

class UpgradeUnlockedView final : public engine::scene::Component {
public:
    // References, so every widget must exist before the component is built and none can be swapped
    // later; the widgets have to live as long as the view.
    struct Parts {
        engine::scene::RectTransform& transform;
        hud::TargetProgressView& targetProgress;
        engine::ui::Text& targetDescriptionText;
        engine::ui::Image& targetImage;
        engine::ui::Button& nextButton;
    };

    static UpgradeUnlockedView& Create(engine::scene::Node& parent, engine::assets::ArtKit& art,
                                       engine::tween::TweenManager& tweens);

    explicit UpgradeUnlockedView(Parts parts) : _parts(parts) {}

    // Switches the node at once, without animation; the controller uses it to start a win with the
    // panel hidden.
    void SetVisible(bool visible) { GetNode().SetActive(visible); }
    engine::scene::RectTransform& Transform() const { return _parts.transform; }
    hud::TargetProgressView& TargetProgress() const { return _parts.targetProgress; }
    engine::ui::Button& NextButton() const { return _parts.nextButton; }
    void SetTargetDescription(std::string text) { _parts.targetDescriptionText.SetText(std::move(text)); }
    const engine::ui::Text& TargetDescription() const { return _parts.targetDescriptionText; }
    void SetTargetSprite(const engine::gfx::Sprite& sprite) { _parts.targetImage.sprite = sprite; }

private:
    Parts _parts;
};

}  // namespace level_won
