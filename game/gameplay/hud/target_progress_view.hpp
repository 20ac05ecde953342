#pragma once
// A progress badge: an icon, a bar over a glow and an optional "p/r" text. The glow
// jumps to each new value and the bar follows it on the game's scaled time. Used by
// the goal badge and the upgrade button of the HUD and by the panels that show an
// upgrade's progress.
#include <memory>
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/gfx/math.hpp"
#include "engine/gfx/sprite.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/frame/tweens/i_animation_disposable.hpp"

namespace hud {

class TargetProgressView final : public engine::scene::Component {
public:
    struct Parts {
        engine::scene::CanvasGroup& canvasGroup;
        engine::ui::Text* targetText;  // optional
        engine::ui::Image& targetImage;
        engine::scene::Node& targetRays;
        engine::ui::Image& targetProgressFill;
        engine::ui::Image& targetProgressGlow;
    };

    // A badge node named `name` under `parent`, `size` wide in canvas units.
    static TargetProgressView& Create(engine::scene::Node& parent, std::string name, engine::gfx::Vec2 position,
                                      engine::gfx::Vec2 size, bool withText, engine::assets::ArtKit& art,
                                      engine::tween::TweenManager& tweens);

    TargetProgressView(Parts parts, engine::tween::TweenManager& tweens, float lowestValue = 0,
                       float highestValue = 1);

    // A required amount of 0 or less shows an empty bar, or a full one when there
    // is any progress.
    void SetTargetProgress(int targetProgress, int requiredTarget, bool animate);
    void PunchScale();
    void SetRaysVisible(bool visible) { _parts.targetRays.SetActive(visible); }
    void SetSprite(const engine::gfx::Sprite& sprite) { _parts.targetImage.sprite = sprite; }
    // The icon's node: the particle target and the punch pivot.
    engine::scene::Node& Transform() { return _parts.targetImage.GetNode(); }
    engine::scene::CanvasGroup& CanvasGroup() { return _parts.canvasGroup; }
    const Parts& GetParts() const { return _parts; }

    void OnDestroy() override;

private:
    float ValueOf(int targetProgress, int requiredTarget) const;

    Parts _parts;
    engine::tween::TweenManager& _tweens;
    float _lowestValue;
    float _highestValue;
    tweens::TweenDisposablePtr _tweenDisposable;
    tweens::TweenDisposablePtr _tween;
};

}  // namespace hud
