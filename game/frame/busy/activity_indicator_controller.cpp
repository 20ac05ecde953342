/*
 * Connects the model's show flag to a view built on demand: each value from the model goes to
 * OnShowCommand, which makes the view if needed, sets its look and switches it on or off.
 */
#include "game/frame/busy/activity_indicator_controller.hpp"

namespace busy {

ActivityIndicatorController::ActivityIndicatorController(engine::di::Lazy<ActivityIndicatorView> lazyView,
                                                         IActivityIndicatorModel& model, lifetime::IDisposer& disposer)
    : _lazyView(std::move(lazyView)), _model(model), _disposer(disposer) {}

void ActivityIndicatorController::Initialize() {
    _disposer.Add(_model.ShowCommand().Subscribe([this](bool show) { OnShowCommand(show); }));
}

void ActivityIndicatorController::OnShowCommand(bool show) {
    // The flag, not the weak pointer, decides this, so a view that was made and later destroyed is
    // not made again.
    if (show && !_viewMade) {
        _viewMade = true;
        _view = _lazyView.Get();
        lifetime::OnDisposal(_disposer, [view = _view] {
            if (auto live = view.lock(); live && !live->IsDestroyed()) live->SetVisible(false);
        });
    }
    auto view = _view.lock();
    if (!view || view->IsDestroyed()) return;
    // The look is set first, so the view becomes visible with the right one.
    if (show) view->SetType(_model.Type());
    view->SetVisible(show);
}

}  // namespace busy
