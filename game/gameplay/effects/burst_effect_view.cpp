/*
 * Builds the particle nodes of both bursts and restarts them for reuse. Each Create passes its own
 * look to CreateFor, which has AddParticles configure the system and then attaches the view to the
 * same node. Timing and gravity are shared; sprite, count, speed, size and colours come from the
 * look.
 */
#include "game/gameplay/effects/burst_effect_view.hpp"

namespace effects {

using engine::gfx::Color;

void BurstEffectView::SetPosition(engine::gfx::Vec2 position) {
    GetNode().GetTransform().SetPosition({position.x, position.y, 0});
}

// Clearing first removes particles left from an earlier use, so the burst does not start with old
// ones on screen.
void BurstEffectView::ResetView() {
    _particleSystem.Clear();
    _particleSystem.Play();
}

engine::ui::ParticleSystem& BurstEffectView::AddParticles(engine::scene::Node& node, engine::assets::ArtKit& art,
                                                          const Look& look) {
    auto& particles = node.AddComponent<engine::ui::ParticleSystem>();
    // A sprite the art kit cannot supply leaves an empty one instead of failing.
    particles.sprite = art.Sprite(look.sprite, 64).value_or(engine::gfx::Sprite{});
    particles.sortingOrder = KSortingOrder;
    particles.playOnAwake = false;
    auto& settings = particles.Settings();
    settings.duration = 0.6f;
    settings.looping = false;
    settings.rateOverTime = 0;
    settings.bursts = {{0, look.particles}};
    // The longest lifetime equals the 0.6 s duration, so particles born at time 0 are gone when
    // Duration() has passed and the view is returned.
    settings.startLifetime = {0.35f, 0.6f};
    // Speed varies from half to full: a look with 3.2 gives 1.6 to 3.2.
    settings.startSpeed = {look.speed * 0.5f, look.speed};
    settings.startSize = {look.size * 0.6f, look.size};
    settings.startColor = {look.from, look.to};
    settings.gravity = {0, -1.5f};
    settings.alphaAtDeath = 0;
    settings.simulationSpace = engine::ui::SimulationSpace::World;
    return particles;
}

std::shared_ptr<engine::scene::Node> ElementTransformEffectView::Create(engine::assets::ArtKit& art) {
    return CreateFor<ElementTransformEffectView>(
        KTemplateId, art, {"particle/star", 18, 3.2f, 0.7f, Color::White(), Color::FromRgb(0x9FE8FF)});
}

std::shared_ptr<engine::scene::Node> ElementNextTierTransformEffectView::Create(engine::assets::ArtKit& art) {
    return CreateFor<ElementNextTierTransformEffectView>(
        KTemplateId, art, {"particle/star", 30, 4.5f, 0.95f, Color::FromRgb(0xFFE36B), Color::FromRgb(0xFF9A2E)});
}

}  // namespace effects
