#pragma once
// A sprite drawn into its node's screen rectangle. A Filled image shows only part
// of itself: `fillAmount` of it, growing from `fillOrigin` across (Horizontal),
// up or down (Vertical) or around the centre (Radial360, clockwise or not), the
// progress bars and timers of the HUD. `raycastTarget` makes it catch the pointer.
#include <memory>
#include <vector>

#include "engine/gfx/color.hpp"
#include "engine/gfx/math.hpp"
#include "engine/gfx/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/material.hpp"

namespace engine::ui {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal fills use Left or Right, vertical ones Bottom or Top (any other value
// counts as Left or Bottom); radial fills start from any of the four sides.
enum class FillOrigin { Left, Right, Bottom, Top };

class Image final : public scene::Component {
public:
    gfx::Sprite sprite;
    gfx::Color color = gfx::Color::White();
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    bool preserveAspect = false;
    std::shared_ptr<scene::Material> material;
    bool raycastTarget = true;

    float FillAmount() const { return _fillAmount; }
    // Clamped to [0, 1]; anything that is not a number counts as 0.
    void SetFillAmount(float amount);

    // Where the image is drawn inside `box`: the box itself, or with preserveAspect
    // the largest centred rectangle of the sprite's aspect.
    gfx::Rect DrawRect(gfx::Rect box) const;
    // The visible part as a triangle fan (p0, pi, pi+1) in image coordinates: 0 to 1
    // from the top-left, y down, usable as both position and texture fraction.
    // Empty when nothing shows.
    std::vector<gfx::Vec2> FillFan() const;

private:
    float _fillAmount = 1;
};

}  // namespace engine::ui
