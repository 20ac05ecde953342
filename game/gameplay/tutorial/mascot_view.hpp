#pragma once
// The tutorials' mascot: a little bird with a speech bubble, as the connect
// tutorial, the feature tutorials' overlay and the upgrades popup show it, and its
// entrance: the bird starts one own width to the right of where it rests with the
// bubble shrunk to nothing, slides in over 0.5 s, then the bubble grows over 0.3 s.
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/gfx/math.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/text.hpp"

namespace tutorial {

struct MascotParts {
    engine::scene::RectTransform& birdGroup;
    engine::scene::RectTransform& speechBubble;
    engine::ui::Text& speechBubbleText;
    float restX;  // where the bird rests, in its parent
};

// "birdGroup" under `parent` at `position`, its bubble "speechBubble" at
// `bubbleOffset` from the bird with the text "speechBubbleText".
MascotParts AddMascot(engine::scene::Node& parent, engine::assets::ArtKit& art, engine::gfx::Vec2 position,
                      engine::gfx::Vec2 bubbleOffset, std::string text = {});

// Places the mascot for its entrance and returns the entrance, on unscaled time when
// asked; the caller owns the sequence.
engine::tween::Sequence MascotEntrance(engine::tween::TweenManager& tweens, const MascotParts& mascot, bool unscaled);

// The bubble to `scale` over 0.3 s.
engine::tween::Tween BubbleTo(engine::tween::TweenManager& tweens, const MascotParts& mascot, float scale);

}  // namespace tutorial
