#pragma once
// Scrolls an image's texture: every frame each axis's offset moves by its speed
// (texture sizes per minute, on unscaled time) and wraps within [-1, 1]; the offsets
// go to the image's own material as "_OffsetX" and "_OffsetY".
#include <memory>

#include "engine/gfx/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/image.hpp"

namespace live_wallpaper {

class ScrollShaderAnimator final : public engine::scene::Component {
public:
    ScrollShaderAnimator(engine::ui::Image& image, float speedX, float speedY);

    // ((v + 1) modulo 2) - 1, the remainder taken by floor division.
    static float Wrap(float value);

    void Update(float scaledDelta, float unscaledDelta) override;
    engine::gfx::Vec2 Offset() const { return _offset; }

private:
    std::weak_ptr<engine::ui::Image> _image;
    float _speedX;
    float _speedY;
    engine::gfx::Vec2 _offset;
};

}  // namespace live_wallpaper
