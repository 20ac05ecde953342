/*
 * Runs the consent notice from request to acceptance. Initialize listens for actions pushed into
 * the model; each one shows the lazily made view and is kept as the pending callback. The view's
 * own buttons are wired in InitializeView, and accepting stores consent, hides the view and runs
 * that callback.
 */
#include "game/frame/consent/gdpr_popup_controller.hpp"

namespace consent {

GdprPopupController::GdprPopupController(engine::di::Lazy<GdprPopupView> lazyView, GdprModel& gdprModel,
                                         lifetime::IDisposer& disposer, engine::platform::LinkOpener& linkOpener)
    : _view(std::move(lazyView), [this](GdprPopupView& view) { InitializeView(view); }),
      _gdprModel(gdprModel),
      _disposer(disposer),
      _linkOpener(linkOpener) {}

void GdprPopupController::Initialize() {
    _disposer.Add(_gdprModel.OpenPopupSubject().Subscribe(
        [this](const std::function<void()>& onAccepted) { OpenPopup(onAccepted); }));
}

void GdprPopupController::OpenPopup(std::function<void()> onAccepted) {
    auto view = _view.Get();
    // A second request before acceptance replaces the first one's action, which then never runs.
    _acceptedCallback = std::move(onAccepted);
    if (view) view->SetVisible(true);
}

void GdprPopupController::InitializeView(GdprPopupView& view) {
    if (auto* accept = view.AcceptButton()) {
        _disposer.Add(accept->OnClick().Subscribe([this](engine::rx::Unit) { OnAcceptClicked(); }));
    }
    if (auto* text = view.TextButton()) {
        _disposer.Add(text->OnPointerUp().Subscribe([this](const engine::ui::PointerEvent& event) {
            // A release that ends a drag is not a tap, so it opens no link.
            if (!event.dragged) OnUrlClick(event.position);
        }));
    }
}

void GdprPopupController::OnAcceptClicked() {
    // Stored before the callback runs, so an action that reads the flag already finds it set.
    _gdprModel.SetGdprConsentProvided(true);
    if (auto view = _view.IfMade()) view->SetVisible(false);
    // Cleared before it runs, so it runs once even if it opens the notice again.
    if (auto callback = std::exchange(_acceptedCallback, nullptr)) callback();
}

void GdprPopupController::OnUrlClick(engine::gfx::Vec2 screenPosition) {
    auto view = _view.IfMade();
    if (!view || !view->Text()) return;
    if (auto link = view->Text()->LinkAt(screenPosition)) _linkOpener.Open(*link);
}

}  // namespace consent
