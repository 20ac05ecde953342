#pragma once
// Plays each requested distortion wave: a pooled view at the position whose material
// gets the position in viewport units (y running down, as the wave's shader reads
// it) and widens its radius and strength as configured, then goes back to the pool.
#include "engine/di/initializable.hpp"
#include "engine/gfx/math.hpp"
#include "engine/scene/camera.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/frame/lifetime/child_scopes.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/views/i_view_pool.hpp"
#include "game/gameplay/effects/i_wave_explosion_model.hpp"
#include "game/gameplay/effects/wave_explosion_config.hpp"
#include "game/gameplay/effects/wave_explosion_view.hpp"

namespace effects {

class WaveExplosionController final : public engine::di::IInitializable {
public:
    static const int CenterX;
    static const int CenterY;
    static const int Radius;
    static const int Amplitude;

    WaveExplosionController(views::IViewPool<WaveExplosionView>& waveExplosionPool, IWaveExplosionModel& model,
                            const WaveExplosionConfig& config, const engine::scene::Camera& camera,
                            engine::tween::TweenManager& tweens, lifetime::IDisposer& disposer);

    void Initialize() override;

private:
    void OnWaveExplosionCommand(engine::gfx::Vec2 position);

    views::IViewPool<WaveExplosionView>& _waveExplosionPool;
    IWaveExplosionModel& _model;
    const WaveExplosionConfig& _config;
    const engine::scene::Camera& _camera;
    engine::tween::TweenManager& _tweens;
    lifetime::IDisposer& _disposer;
    // One scope per wave, so the scene's scope does not grow with every merge.
    lifetime::ChildScopes _waves;
};

}  // namespace effects
