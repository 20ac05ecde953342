/*
 * Connects the panels' buttons to the store, the mail and each other, with the rating panel
 * handing over only after it has closed.
 */
#include "game/progression/rate_us/rate_us_panel_controllers.hpp"

#include "game/services/links/feedback_mail.hpp"

namespace rate_us {

void RateUsPanelController::Initialize() {
    Disposer().Add(_model.OpenRatingPanel().Subscribe([this](engine::rx::Unit) {
        _feedbackAsked = false;
        OpenPopup();
    }));
}

void RateUsPanelController::InitializeView() {
    CloseOn(View().YesButton(), [this] { _appStore.OpenPlatformStore(); });
    // CloseOn() runs this after ClosePopup(), so the flag is set while the panel is still closing
    // and is read in OnPopupClosed().
    CloseOn(View().NoButton(), [this] { _feedbackAsked = true; });
}

void RateUsPanelController::OnPopupClosed() {
    // Reads and clears the flag in one step, so one No opens the feedback panel once; closing by
    // Yes or the close button leaves it false.
    if (std::exchange(_feedbackAsked, false)) _model.OpenFeedbackPanel().OnNext({});
}

void GiveFeedbackPanelController::Initialize() {
    Disposer().Add(_model.OpenFeedbackPanel().Subscribe([this](engine::rx::Unit) { OpenPopup(); }));
}

void GiveFeedbackPanelController::InitializeView() {
    CloseOn(View().YesButton(), [this] { links::SendFeedbackMail(_email, _linksConfig); });
    // The empty action is allowed: CloseOn() checks it before calling.
    CloseOn(View().NoButton(), {});
}

}  // namespace rate_us
