/*
 * Follows the model's show command from Initialize until the disposer ends the subscription,
 * setting the look before the view becomes visible.
 */
#include "game/frame/busy/activity_indicator_controller.hpp"

#include "engine/scene/weak_handle.hpp"

namespace busy {

ActivityIndicatorController::ActivityIndicatorController(engine::di::Lazy<ActivityIndicatorView> lazyView,
                                                         IActivityIndicatorModel& model, lifetime::IDisposer& disposer)
    : _view(std::move(lazyView),
            [this](ActivityIndicatorView& view) {
                // Held weakly because the view may be destroyed before the context is disposed.
                lifetime::OnDisposal(_disposer, [weak = engine::scene::MakeWeak(view)] {
                    if (auto live = weak.lock(); live && !live->IsDestroyed()) live->SetVisible(false);
                });
            }),
      _model(model),
      _disposer(disposer) {}

void ActivityIndicatorController::Initialize() {
    _disposer.Add(_model.ShowCommand().Subscribe([this](bool show) { OnShowCommand(show); }));
}

void ActivityIndicatorController::OnShowCommand(bool show) {
    // Hiding uses only an existing view, so an early hide command does not build one.
    auto view = show ? _view.Get() : _view.IfMade();
    if (!view) return;
    if (show) view->SetType(_model.Type());
    view->SetVisible(show);
}

}  // namespace busy
