#pragma once
// Scales a root canvas so that its reference resolution fits the main screen:
// match 0 fits the width, 1 the height, values between blend logarithmically.
#include "engine/gfx/math.hpp"
#include "engine/scene/component.hpp"

namespace engine::scene {

class CanvasScaler final : public Component {
public:
    gfx::Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;

    // Screen pixels per canvas unit for a screen of `screenSize` pixels; 1 when
    // the reference resolution is not positive.
    float ScaleFactor(gfx::Vec2 screenSize) const;
};

}  // namespace engine::scene
