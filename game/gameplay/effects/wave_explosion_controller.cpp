/*
 * Turns each position pushed into the wave model into one animated wave. Initialize subscribes to
 * the model, so positions pushed earlier show nothing. A wave's scope owns both its pooled view
 * and its tween sequence, and ends when the sequence completes or when the parent scope ends.
 */
#include "game/gameplay/effects/wave_explosion_controller.hpp"

#include <memory>

#include "engine/scene/material.hpp"

namespace effects {

using engine::scene::Material;

// Looked up once, so the per-frame tween writes use integer ids instead of strings.
const int WaveExplosionController::CenterX = Material::PropertyToId("_CenterX");
const int WaveExplosionController::CenterY = Material::PropertyToId("_CenterY");
const int WaveExplosionController::Radius = Material::PropertyToId("_Radius");
const int WaveExplosionController::Amplitude = Material::PropertyToId("_Amplitude");

WaveExplosionController::WaveExplosionController(views::IViewPool<WaveExplosionView>& waveExplosionPool,
                                                 IWaveExplosionModel& model, const WaveExplosionConfig& config,
                                                 const engine::scene::Camera& camera,
                                                 engine::tween::TweenManager& tweens, lifetime::IDisposer& disposer)
    : _waveExplosionPool(waveExplosionPool),
      _model(model),
      _config(config),
      _camera(camera),
      _tweens(tweens),
      _disposer(disposer),
      _waves(disposer) {}

void WaveExplosionController::Initialize() {
    _disposer.Add(_model.SpawnWaveExplosion().Subscribe(
        [this](engine::gfx::Vec2 position) { OnWaveExplosionCommand(position); }));
}

void WaveExplosionController::OnWaveExplosionCommand(engine::gfx::Vec2 position) {
    auto scope = _waves.Open();
    auto view = _waveExplosionPool.Spawn(*scope);
    view->SetPosition(position);
    const std::shared_ptr<Material> material = view->Renderer().material;
    // Projected once at the start: the centre stays at this screen point even if the camera moves
    // during the wave.
    const engine::gfx::Vec2 viewport = _camera.WorldToViewportPoint({position.x, position.y, 0});
    material->SetFloat(CenterX, viewport.x);
    // Flips the axis: a viewport y of 0.75 is written as 0.25.
    material->SetFloat(CenterY, 1 - viewport.y);
    // A reused view's material still holds the last wave's end values, 0.3 and 0.02 by default, so
    // both start values are written before the tweens read them.
    material->SetFloat(Radius, _config.FromRadius());
    material->SetFloat(Amplitude, _config.FromAmplitude());

    // The getter and setter hold the material by shared pointer, so it lives as long as the tween
    // that writes to it.
    auto floatTo = [this, material](int property, float to, engine::tween::Ease ease) {
        return _tweens
            .To([material, property] { return material->GetFloat(property); },
                [material, property](float value) { material->SetFloat(property, value); }, to, _config.Duration())
            .SetEase(ease);
    };
    // Join runs the strength beside the radius, so the whole wave takes one configured duration,
    // 0.5 s by default, not two.
    auto wave = _tweens.CreateSequence()
                    .Append(floatTo(Radius, _config.ToRadius(), _config.RadiusEase()))
                    .Join(floatTo(Amplitude, _config.ToAmplitude(), _config.AmplitudeEase()))
                    .OnComplete([scope] { scope->Dispose(); });
    // If the scope ends early, killing the sequence stops it from writing to a material whose view
    // is already back in the pool.
    scope->Add(engine::rx::MakeDisposable([wave] { wave.Kill(); }));
}

}  // namespace effects
