/*
 * Wires the settings popup to the services behind it. Initialize subscribes to the open command
 * alone; the widgets are connected in InitializeView, through OnClicked for the buttons and
 * OnSwitched for the toggles. Both helpers play the click sound and then run the given action, and
 * both leave their subscription with the controller's disposer.
 */
#include "game/services/settings/settings_popup_controller.hpp"

#include "game/services/links/feedback_mail.hpp"

namespace settings {

SettingsPopupController::SettingsPopupController(popups::PopupParts<SettingsPopupView> parts,
                                                 ISettingsModel& settingsModel,
                                                 vibration::IVibrationService& vibrationService,
                                                 const controls::OverlayCameraView& overlayCameraView,
                                                 SettingsLinks links)
    : AbstractPopupController(std::move(parts)),
      _settingsModel(settingsModel),
      _vibrationService(vibrationService),
      _overlayCameraView(overlayCameraView),
      _links(links) {}

void SettingsPopupController::Initialize() {
    Disposer().Add(_settingsModel.OpenSettingsCommand().Subscribe([this](engine::rx::Unit) { OpenPopup(); }));
}

void SettingsPopupController::InitializeView() {
    auto& view = View();
    DrawThroughOverlayCamera(_overlayCameraView);
    auto& audio = AudioService();
    // The name audio is itself a reference, so the lambdas refer to the service and remain usable
    // after this method returns, for as long as the service lives.
    OnSwitched(view.SoundToggle(), audio.SfxEnabled(), [&audio](bool on) { audio.SetSfxEnabled(on); });
    OnSwitched(view.MusicToggle(), audio.MusicEnabled(), [&audio](bool on) { audio.SetMusicEnabled(on); });
    OnSwitched(view.VibrationToggle(), _vibrationService.VibrationEnabled(),
               [this](bool on) { _vibrationService.SetVibrationEnabled(on); });
    OnClicked(view.PrivacyPolicyButton(), [this] { _links.linkOpener.Open(_links.config.PrivacyPolicyLink); });
    OnClicked(view.RateUsButton(), [this] { _links.appStore.OpenPlatformStore(); });
    OnClicked(view.FeedbackButton(), [this] { links::SendFeedbackMail(_links.email, _links.config); });
}

void SettingsPopupController::OnClicked(engine::ui::Button& button, std::function<void()> action) {
    // The action is moved into the subscription because the parameter ends with this call, while
    // clicks arrive later.
    Disposer().Add(button.OnClick().Subscribe([this, action = std::move(action)](engine::rx::Unit) {
        AudioService().PlayButtonClickSfx();
        action();
    }));
}

void SettingsPopupController::OnSwitched(engine::ui::Toggle& toggle, bool stored, std::function<void(bool)> apply) {
    // The stored value must be set before subscribing. With false stored, the subscription replays
    // false, Skip(1) drops it, and the first flip gives true, which clicks and applies. Set
    // afterwards, the stored value could itself pass for a flip.
    toggle.isOn.SetValue(stored);
    // The stored value itself is replayed first; only the player's flips apply.
    Disposer().Add(toggle.isOn.AsObservable().Skip(1).Subscribe([this, apply = std::move(apply)](bool on) {
        AudioService().PlayButtonClickSfx();
        apply(on);
    }));
}

}  // namespace settings
