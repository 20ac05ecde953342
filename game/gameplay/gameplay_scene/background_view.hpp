#pragma once
// The full-screen picture behind the board, seen through the gameplay camera: a
// sprite renderer "backgroundImage" drawn behind everything on the board, scaled so
// the picture covers the whole of what the camera shows whatever its pixel size,
// also after the camera has been fitted to another screen.
#include <memory>

#include "engine/gfx/math.hpp"
#include "engine/gfx/sprite.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/weak_handle.hpp"

namespace engine::ui {
class SpriteRenderer;
}

namespace gameplay_scene {

class BackgroundView final : public engine::scene::Component {
public:
    // Behind the board's tray (-100) and every element.
    static constexpr int KSortingOrder = -1000;

    BackgroundView(engine::ui::SpriteRenderer& backgroundImage, const engine::scene::Camera& camera)
        : _backgroundImage(backgroundImage), _camera(engine::scene::MakeWeak(camera)) {}

    // "BackgroundView" covering what `camera` shows around its node, with no picture yet.
    static std::shared_ptr<engine::scene::Node> Create(const engine::scene::Camera& camera);

    const engine::gfx::Sprite& BackgroundSprite() const;
    void SetBackgroundSprite(const engine::gfx::Sprite& sprite);

    void Update(float scaledDelta, float unscaledDelta) override;

private:
    void Cover();

    engine::ui::SpriteRenderer& _backgroundImage;
    std::weak_ptr<const engine::scene::Camera> _camera;
    // The camera's view when the picture was last scaled.
    engine::gfx::Vec2 _coveredView;
};

}  // namespace gameplay_scene
