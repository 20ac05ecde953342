/*
 * Each Organize request shows the wave view, and the view's own finish callback hides it again.
 * Initialize only subscribes; InitializeView is handed to the lazy holder, which supplies the view
 * to ShowEffect. Both subscriptions belong to the disposer.
 */
#include "game/gameplay/boosters/organize_wave_effect_controller.hpp"

#include "engine/scene/weak_handle.hpp"
#include "game/frame/views/view_builder.hpp"

namespace boosters {

OrganizeWaveEffectController::OrganizeWaveEffectController(engine::di::Lazy<OrganizeWaveEffectView> lazyView,
                                                           IBoosterEffectModel& effectModel,
                                                           engine::scene::Camera& gameCamera,
                                                           lifetime::IDisposer& disposer)
    : _view(std::move(lazyView), [this](OrganizeWaveEffectView& view) { InitializeView(view); }),
      _effectModel(effectModel),
      _gameCamera(gameCamera),
      _disposer(disposer) {}

void OrganizeWaveEffectController::Initialize() {
    _disposer.Add(_effectModel.OrganizeEffect().AsObservable().Subscribe([this](engine::rx::Unit) { ShowEffect(); }));
}

void OrganizeWaveEffectController::InitializeView(OrganizeWaveEffectView& view) {
    views::ShowThroughCamera(view.GetNode(), _gameCamera, {0, 0, 0});
    // The subscription is held by the disposer and not by the view, so it keeps a weak handle and
    // does nothing once the view is gone.
    _disposer.Add(view.AnimationFinishedCallback().Subscribe([weak = engine::scene::MakeWeak(view)](engine::rx::Unit) {
        if (auto live = weak.lock()) live->SetVisible(false);
    }));
}

void OrganizeWaveEffectController::ShowEffect() {
    // Without a view the request is dropped. A request during a sweep starts it over.
    if (auto view = _view.Get()) view->SetVisible(true);
}

}  // namespace boosters
