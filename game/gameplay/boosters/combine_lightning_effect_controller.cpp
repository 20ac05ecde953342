/*
 * Shows a short lightning over the elements that a Combine reports. For each report it opens a
 * scope, spawns the lightnings into it from the pool and adds a delayed call that disposes the
 * scope. Since reports do not share a scope, a second Combine within the half second leaves the
 * first one's lightnings alone.
 */
#include "game/gameplay/boosters/combine_lightning_effect_controller.hpp"

#include "game/frame/tweens/tween_disposable.hpp"
#include "game/gameplay/elements/element_view.hpp"

namespace boosters {

CombineLightningEffectController::CombineLightningEffectController(
    views::IViewPool<CombineLightningView>& lightningPool, const elements::IElementViewPool& elementViewPool,
    IBoosterEffectModel& effectModel, engine::tween::TweenManager& tweens, lifetime::IDisposer& disposer)
    : _lightningPool(lightningPool),
      _elementViewPool(elementViewPool),
      _effectModel(effectModel),
      _tweens(tweens),
      _disposer(disposer) {}

void CombineLightningEffectController::Initialize() {
    _disposer.Add(_effectModel.CombineEffect().AsObservable().Subscribe(
        [this](const std::vector<elements::ElementModelPtr>& elements) { ShowEffect(elements); }));
}

void CombineLightningEffectController::ShowEffect(const std::vector<elements::ElementModelPtr>& elementModels) {
    // One scope for the effect's lightnings: the delayed call ends it, and so does
    // the scene's end, whichever comes first.
    auto lightnings = std::make_shared<lifetime::TransientDisposer>();
    _disposer.Add(lightnings);
    for (const auto& element : elementModels) {
        const auto* elementView = _elementViewPool.GetElementView(element);
        // An element without a view has no place on screen, so it gets no lightning.
        if (!elementView) continue;
        const auto position = elementView->Position();
        _lightningPool.Spawn(*lightnings)->SetPosition({position.x, position.y, 0});
    }
    // The scope owns the delayed call, so a strong reference in its callback would form a cycle
    // that keeps the scope alive if the call never fires.
    std::weak_ptr<lifetime::TransientDisposer> weak = lightnings;
    lightnings->Add(tweens::ToDisposable(_tweens.DelayedCall(KLightningTime, [weak] {
        if (auto scope = weak.lock()) scope->Dispose();
    }), false));
}

}  // namespace boosters
