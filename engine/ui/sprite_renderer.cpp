/*
 * Divides the sprite's pixel size by its pixels per unit, or returns a default size when either is
 * unusable.
 */
#include "engine/ui/sprite_renderer.hpp"

namespace engine::ui {

gfx::Vec2 SpriteRenderer::Size() const {
    if (!sprite.IsValid() || sprite.pixelsPerUnit <= 0) return {};
    return gfx::Vec2{static_cast<float>(sprite.rect.width), static_cast<float>(sprite.rect.height)} /
           sprite.pixelsPerUnit;
}

}  // namespace engine::ui
