#pragma once
// The settings popup: opened by the settings model's command, its switches set
// from the stored values once, at the first opening (nothing else changes them
// afterwards). Each switch plays the click before it applies the new state, so
// switching effects off cuts the click and switching them on lets it be heard. The
// link buttons leave the popup open.
#include "engine/di/initializable.hpp"
#include "engine/platform/link_opener.hpp"
#include "game/frame/controls/overlay_camera_view.hpp"
#include "game/frame/popups/abstract_popup_controller.hpp"
#include "game/frame/vibration/i_vibration_service.hpp"
#include "game/services/links/app_store_helper.hpp"
#include "game/services/links/email_utility.hpp"
#include "game/services/settings/i_settings_model.hpp"
#include "game/services/settings/settings_popup_view.hpp"

namespace settings {

// Where the popup's buttons lead.
struct SettingsLinks {
    const links::LinksConfig& config;
    links::AppStoreHelper& appStore;
    links::EmailUtility& email;
    engine::platform::LinkOpener& linkOpener;
};

class SettingsPopupController final : public popups::AbstractPopupController<SettingsPopupView>,
                                      public engine::di::IInitializable {
public:
    SettingsPopupController(popups::PopupParts<SettingsPopupView> parts, ISettingsModel& settingsModel, vibration::IVibrationService& vibrationService,
                            const controls::OverlayCameraView& overlayCameraView, SettingsLinks links);

    void Initialize() override;

private:
    void InitializeView() override;
    void OnClicked(engine::ui::Button& button, std::function<void()> action);
    void OnSwitched(engine::ui::Toggle& toggle, bool stored, std::function<void(bool)> apply);

    ISettingsModel& _settingsModel;
    vibration::IVibrationService& _vibrationService;
    const controls::OverlayCameraView& _overlayCameraView;
    SettingsLinks _links;
};

}  // namespace settings
