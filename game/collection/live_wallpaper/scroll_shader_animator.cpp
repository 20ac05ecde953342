/*
 * Advances a texture offset every frame and writes it to a material that the constructor made
 * exclusive to the image. The image is held weakly, so updates do nothing once it is gone.
 */
#include "game/collection/live_wallpaper/scroll_shader_animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/weak_handle.hpp"
#include "game/frame/controls/shader_hash.hpp"

namespace live_wallpaper {

ScrollShaderAnimator::ScrollShaderAnimator(engine::ui::Image& image, float speedX, float speedY)
    : _image(engine::scene::MakeWeak(image)), _speedX(speedX), _speedY(speedY) {
    // A material of its own, so no other image scrolls with this one.
    image.material = image.material ? image.material->Instance()
                                    : std::make_shared<engine::scene::Material>("ScrollShader");
}

float ScrollShaderAnimator::Wrap(float value) {
    // For example, 1.25 shifts to 2.25, leaves 0.25 and returns -0.75; -1.5 shifts to -0.5, leaves
    // 1.5 and returns 0.5.
    const float shifted = value + 1;
    const float remainder = std::clamp(shifted - 2 * std::floor(shifted / 2), 0.0f, 2.0f);
    return remainder - 1;
}

void ScrollShaderAnimator::Update(float, float unscaledDelta) {
    auto image = _image.lock();
    if (!image || !image->material) return;
    // Dividing by 60 turns the per-minute speed into seconds. Wrapping each step keeps the offset
    // small, so float precision does not fade over a long run.
    _offset = {Wrap(_offset.x + _speedX * unscaledDelta / 60), Wrap(_offset.y + _speedY * unscaledDelta / 60)};
    image->material->SetFloat(controls::ShaderHash::OffsetX, _offset.x);
    image->material->SetFloat(controls::ShaderHash::OffsetY, _offset.y);
}

}  // namespace live_wallpaper
