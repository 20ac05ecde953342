#pragma once
// The two prompts as animated popups. Yes on the rating panel opens the store page;
// No closes it and, once it is gone, opens the feedback panel, whose Yes prepares
// the feedback mail. The feedback panel opens only after the rating panel has
// closed, so it takes over the rating panel's pause decision and the game stays
// paused from the first panel's opening to the last one's closing.
#include "engine/di/initializable.hpp"
#include "game/frame/popups/abstract_popup_controller.hpp"
#include "game/progression/rate_us/i_rate_us_model.hpp"
#include "game/progression/rate_us/prompt_panel_view.hpp"
#include "game/services/links/app_store_helper.hpp"
#include "game/services/links/email_utility.hpp"

namespace rate_us {

template <class View>
class PromptPanelController : public popups::AbstractPopupController<View>, public engine::di::IInitializable {
public:
    PromptPanelController(popups::PopupParts<View> parts, IRateUsModel& model)
        : popups::AbstractPopupController<View>(std::move(parts)), _model(model) {}

protected:
    // Each press of `button` closes the popup, then runs `action`.
    void CloseOn(engine::ui::Button& button, std::function<void()> action) {
        this->Disposer().Add(button.OnClick().Subscribe([this, action = std::move(action)](engine::rx::Unit) {
            if (this->IsAnimating()) return;
            this->ClosePopup();
            if (action) action();
        }));
    }

    IRateUsModel& _model;
};

class RateUsPanelController final : public PromptPanelController<RateUsPanelView> {
public:
    RateUsPanelController(popups::PopupParts<RateUsPanelView> parts, IRateUsModel& model, links::AppStoreHelper& appStore)
        : PromptPanelController(std::move(parts), model), _appStore(appStore) {}

    void Initialize() override;

private:
    void InitializeView() override;
    void OnPopupClosed() override;

    links::AppStoreHelper& _appStore;
    bool _feedbackAsked = false;
};

class GiveFeedbackPanelController final : public PromptPanelController<GiveFeedbackPanelView> {
public:
    GiveFeedbackPanelController(popups::PopupParts<GiveFeedbackPanelView> parts, IRateUsModel& model,
                                links::EmailUtility& email, const links::LinksConfig& linksConfig)
        : PromptPanelController(std::move(parts), model), _email(email), _linksConfig(linksConfig) {}

    void Initialize() override;

private:
    void InitializeView() override;

    links::EmailUtility& _email;
    const links::LinksConfig& _linksConfig;
};

}  // namespace rate_us
