#include "game/gameplay/boosters/organize_wave_effect_controller.hpp"

#include "game/frame/views/view_builder.hpp"

namespace boosters {

OrganizeWaveEffectController::OrganizeWaveEffectController(engine::di::Lazy<OrganizeWaveEffectView> lazyView,
                                                           IBoosterEffectModel& effectModel,
                                                           engine::scene::Camera& gameCamera,
                                                           lifetime::IDisposer& disposer)
    : _lazyView(std::move(lazyView)), _effectModel(effectModel), _gameCamera(gameCamera), _disposer(disposer) {}

void OrganizeWaveEffectController::Initialize() {
    _disposer.Add(_effectModel.OrganizeEffect().AsObservable().Subscribe([this](engine::rx::Unit) { ShowEffect(); }));
}

void OrganizeWaveEffectController::ShowEffect() {
    if (!_viewMade) {
        _viewMade = true;
        auto view = _lazyView.Get();
        _view = view;
        views::ShowThroughCamera(view->GetNode(), _gameCamera, {0, 0, 0});
        _disposer.Add(view->AnimationFinishedCallback().Subscribe([weak = _view](engine::rx::Unit) {
            if (auto live = weak.lock()) live->SetVisible(false);
        }));
    }
    if (auto view = _view.lock(); view && !view->IsDestroyed()) view->SetVisible(true);
}

}  // namespace boosters
