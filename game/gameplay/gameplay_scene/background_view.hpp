#pragma once
// The full-screen picture behind the board, seen through the gameplay camera: a
// sprite renderer "backgroundImage" drawn behind everything on the board, scaled so
// the picture covers the whole view whatever its pixel size.
#include <memory>

#include "engine/gfx/math.hpp"
#include "engine/gfx/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"

namespace engine::ui {
class SpriteRenderer;
}

namespace gameplay_scene {

class BackgroundView final : public engine::scene::Component {
public:
    // Behind the board's tray (-100) and every element.
    static constexpr int KSortingOrder = -1000;

    BackgroundView(engine::ui::SpriteRenderer& backgroundImage, engine::gfx::Vec2 viewSize)
        : _backgroundImage(backgroundImage), _viewSize(viewSize) {}

    // "BackgroundView" covering `viewSize` world units around its node, with no picture yet.
    static std::shared_ptr<engine::scene::Node> Create(engine::gfx::Vec2 viewSize);

    const engine::gfx::Sprite& BackgroundSprite() const;
    void SetBackgroundSprite(const engine::gfx::Sprite& sprite);

private:
    engine::ui::SpriteRenderer& _backgroundImage;
    engine::gfx::Vec2 _viewSize;
};

}  // namespace gameplay_scene
