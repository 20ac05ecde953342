/*
 * Registers the pools first, then the wave's config and model, then the two consumers built from
 * them. The effect factory and the wave controller resolve the same model interface, which is how
 * a wave requested through the factory reaches the controller. Their constructor arguments are
 * resolved inside the binding lambdas, when the object is made, not while the bindings are being
 * installed.
 */
#include "game/gameplay/effects/effects_installer.hpp"

#include "engine/assets/art_kit.hpp"
#include "engine/di/context.hpp"
#include "game/frame/views/view_bindings.hpp"
#include "game/gameplay/effects/element_effect_factory.hpp"
#include "game/gameplay/effects/wave_explosion_controller.hpp"

namespace effects {

using engine::di::Context;

void EffectsInstaller::InstallBindings(Context& context) {
    // Adapts a Create function that takes an ArtKit to the pool's factory signature, which takes a
    // Context. The kit is resolved when a view is created, so it need not be bound before this
    // installer runs.
    auto art = [](auto create) {
        return [create](Context& c) { return create(*c.Resolve<engine::assets::ArtKit>()); };
    };
    views::BindViewPool<ElementTransformEffectView>(context, art(&ElementTransformEffectView::Create), 0, _parent);
    views::BindViewPool<ElementNextTierTransformEffectView>(context, art(&ElementNextTierTransformEffectView::Create),
                                                            0, _parent);
    views::BindViewPool<WaveExplosionView>(context, [](Context&) { return WaveExplosionView::Create(); }, 0, _parent);
    context.BindInstance(std::make_shared<WaveExplosionConfig>()).AsSelf();
    context.Bind<WaveExplosionModel>().As<IWaveExplosionModel>();
    // The factory stores plain references to what is resolved here, so these objects must outlive
    // it.
    context
        .Bind<ElementEffectFactory>([](Context& c) {
            return std::make_shared<ElementEffectFactory>(
                *c.Resolve<views::IViewPool<ElementTransformEffectView>>(),
                *c.Resolve<views::IViewPool<ElementNextTierTransformEffectView>>(),
                *c.Resolve<IWaveExplosionModel>(), *c.Resolve<engine::tween::TweenManager>(),
                *c.Resolve<lifetime::IDisposer>());
        })
        .As<IElementEffectFactory>();
    // Capturing the camera's address instead of `this` leaves the lambda independent of the
    // installer's lifetime; the camera itself must still exist when the controller is made and
    // while it runs.
    context
        .Bind<WaveExplosionController>([camera = &_camera](Context& c) {
            return std::make_shared<WaveExplosionController>(
                *c.Resolve<views::IViewPool<WaveExplosionView>>(), *c.Resolve<IWaveExplosionModel>(),
                *c.Resolve<WaveExplosionConfig>(), *camera, *c.Resolve<engine::tween::TweenManager>(),
                *c.Resolve<lifetime::IDisposer>());
        })
        .AsSelf();
}

}  // namespace effects
