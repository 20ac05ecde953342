#pragma once
// The level-up effects of the gameplay scene: particle bursts from their pools,
// each back in its pool once its particles have played, and waves through the wave
// model. Each burst has a scope of its own under the scene's, so the scene's scope
// does not grow with every merge and its end returns every burst still playing.
#include "engine/tween/tween_manager.hpp"
#include "game/frame/lifetime/child_scopes.hpp"
#include "game/frame/views/i_view_pool.hpp"
#include "game/gameplay/effects/burst_effect_view.hpp"
#include "game/gameplay/effects/i_element_effect_factory.hpp"
#include "game/gameplay/effects/i_wave_explosion_model.hpp"

namespace effects {

class ElementEffectFactory final : public IElementEffectFactory {
public:
    ElementEffectFactory(views::IViewPool<ElementTransformEffectView>& transformEffectPool,
                         views::IViewPool<ElementNextTierTransformEffectView>& nextTierTransformEffectPool,
                         IWaveExplosionModel& waveExplosionModel, engine::tween::TweenManager& tweens,
                         lifetime::IDisposer& disposer)
        : _transformEffectPool(transformEffectPool),
          _nextTierTransformEffectPool(nextTierTransformEffectPool),
          _waveExplosionModel(waveExplosionModel),
          _tweens(tweens),
          _bursts(disposer) {}

    void CreateTransformEffect(engine::gfx::Vec2 position) override { PlayBurst(_transformEffectPool, position); }
    void CreateWaveExplosion(engine::gfx::Vec2 position) override {
        _waveExplosionModel.SpawnWaveExplosion().OnNext(position);
    }
    void CreateNextTierTransformEffect(engine::gfx::Vec2 position) override {
        PlayBurst(_nextTierTransformEffectPool, position);
    }

private:
    // A view at the position, returned after its particles' duration on the game's time.
    template <class TView>
    void PlayBurst(views::IViewPool<TView>& pool, engine::gfx::Vec2 position) {
        auto scope = _bursts.Open();
        auto view = pool.Spawn(*scope);
        view->SetPosition(position);
        auto done = _tweens.DelayedCall(view->Duration(), [scope] { scope->Dispose(); });
        scope->Add(engine::rx::MakeDisposable([done] { done.Kill(); }));
    }

    views::IViewPool<ElementTransformEffectView>& _transformEffectPool;
    views::IViewPool<ElementNextTierTransformEffectView>& _nextTierTransformEffectPool;
    IWaveExplosionModel& _waveExplosionModel;
    engine::tween::TweenManager& _tweens;
    lifetime::ChildScopes _bursts;
};

}  // namespace effects
