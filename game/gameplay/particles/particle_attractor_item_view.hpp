#pragma once
// One flying reward particle: a sprite in the world, drawn over every screen.
#include <memory>

#include "engine/gfx/math.hpp"
#include "engine/gfx/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/sprite_renderer.hpp"
#include "game/frame/views/i_pooled_view.hpp"

namespace particles {

class ParticleAttractorItemView final : public engine::scene::Component, public views::IPooledView {
public:
    static constexpr int KSortingOrder = 100;

    // A fresh template instance, named after the class.
    static std::shared_ptr<engine::scene::Node> Create();

    explicit ParticleAttractorItemView(engine::ui::SpriteRenderer& spriteRenderer) : _spriteRenderer(spriteRenderer) {}

    void SetVisible(bool visible);
    void SetSprite(const engine::gfx::Sprite& sprite) { _spriteRenderer.sprite = sprite; }
    engine::scene::Transform& Transform() { return GetNode().GetTransform(); }
    engine::gfx::Vec3 Position() const { return GetNode().GetTransform().Position(); }
    void SetPosition(engine::gfx::Vec3 position) { GetNode().GetTransform().SetPosition(position); }

    // Every spawn starts at scale 1.
    void ResetView() override { Transform().SetLocalScale({1, 1, 1}); }

private:
    engine::ui::SpriteRenderer& _spriteRenderer;
};

}  // namespace particles
