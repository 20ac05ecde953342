#pragma once
// A CPU particle system on a node: the simulation stepped by the node's update on
// scaled or unscaled time, born at the node's world position (World space) or at
// its origin (Local space, drawn through the node's transform). Systems with
// `playOnAwake` start playing on their first update.
#include <string>

#include "engine/gfx/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/particle_simulation.hpp"

namespace engine::ui {

class ParticleSystem final : public scene::Component {
public:
    gfx::Sprite sprite;  // drawn per particle; invalid: a plain square
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool playOnAwake = true;

    ParticleSettings& Settings() { return _simulation.MutableSettings(); }
    const ParticleSettings& Settings() const { return _simulation.Settings(); }

    void Play() { _simulation.Play(); }
    void Stop() { _simulation.Stop(); }
    void Clear() { _simulation.Clear(); }
    void Emit(int count);
    bool IsPlaying() const { return _simulation.IsEmitting(); }
    bool IsAlive() const { return _simulation.IsAlive(); }
    int ParticleCount() const { return _simulation.ParticleCount(); }
    const std::vector<Particle>& Particles() const { return _simulation.Particles(); }

    void Update(float scaledDelta, float unscaledDelta) override;

private:
    gfx::Vec3 BirthPlace() const;

    ParticleSimulation _simulation;
    bool _awoken = false;
};

}  // namespace engine::ui
