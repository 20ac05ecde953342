#pragma once
// The particle burst of an element's level-up, drawn in the board's world. Two looks
// share it: a small burst for a level-up inside a tier, and a bigger, golden one
// for a level-up into the next tier. Each is pooled; a spawn plays it from its start.
#include <memory>
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/gfx/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/particle_system.hpp"
#include "game/frame/views/i_pooled_view.hpp"

namespace effects {

class BurstEffectView : public engine::scene::Component, public views::IPooledView {
public:
    // Drawn above the elements.
    static constexpr int KSortingOrder = 100;

    explicit BurstEffectView(engine::ui::ParticleSystem& particleSystem) : _particleSystem(particleSystem) {}

    // One cycle of the particle system, seconds.
    double Duration() const { return _particleSystem.Settings().duration; }
    void SetPosition(engine::gfx::Vec2 position);
    void ResetView() override;

protected:
    struct Look {
        std::string sprite;
        int particles = 0;
        float speed = 0;
        float size = 0;
        engine::gfx::Color from;
        engine::gfx::Color to;
    };
    // A node named `name` with a particle system of `look`, made for `TView`.
    template <class TView>
    static std::shared_ptr<engine::scene::Node> CreateFor(std::string name, engine::assets::ArtKit& art,
                                                          const Look& look) {
        auto node = engine::scene::Node::Create(std::move(name));
        node->AddComponent<TView>(AddParticles(*node, art, look));
        return node;
    }

private:
    static engine::ui::ParticleSystem& AddParticles(engine::scene::Node& node, engine::assets::ArtKit& art,
                                                    const Look& look);

    engine::ui::ParticleSystem& _particleSystem;
};

// A level-up inside the element's tier.
class ElementTransformEffectView final : public BurstEffectView {
public:
    static constexpr const char* KTemplateId = "ElementTransformEffectView";
    using BurstEffectView::BurstEffectView;
    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art);
};

// A level-up into the next tier.
class ElementNextTierTransformEffectView final : public BurstEffectView {
public:
    static constexpr const char* KTemplateId = "ElementNextTierTransformEffectView";
    using BurstEffectView::BurstEffectView;
    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art);
};

}  // namespace effects
