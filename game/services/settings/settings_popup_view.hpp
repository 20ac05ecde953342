#pragma once
#include <memory>
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/toggle.hpp"
#include "game/frame/popups/abstract_popup_view.hpp"

namespace settings {

// The player's switches (sound effects, music, vibration) and the privacy-policy,
// rate and feedback buttons. Root "SettingsPopupView"; the switches are
// "soundToggle", "musicToggle" and "vibrationToggle", each showing ON or OFF.
class SettingsPopupView final : public popups::AbstractPopupView {
public:
    static constexpr int KSortingOrder = 600;

    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art);

    engine::ui::Toggle& SoundToggle() const { return *_soundToggle.lock(); }
    engine::ui::Toggle& MusicToggle() const { return *_musicToggle.lock(); }
    engine::ui::Toggle& VibrationToggle() const { return *_vibrationToggle.lock(); }
    engine::ui::Button& RateUsButton() const { return *_rateUsButton.lock(); }
    engine::ui::Button& FeedbackButton() const { return *_feedbackButton.lock(); }
    engine::ui::Button& PrivacyPolicyButton() const { return *_privacyPolicyButton.lock(); }

    void OnDestroy() override { _switchLooks.Dispose(); }

private:
    engine::ui::Toggle& AddSwitch(engine::scene::Node& parent, engine::assets::ArtKit& art, std::string name,
                                  std::string label, float y);

    // Keeps each switch's picture and ON/OFF label on its state.
    engine::rx::CompositeDisposable _switchLooks;
    std::weak_ptr<engine::ui::Toggle> _soundToggle;
    std::weak_ptr<engine::ui::Toggle> _musicToggle;
    std::weak_ptr<engine::ui::Toggle> _vibrationToggle;
    std::weak_ptr<engine::ui::Button> _rateUsButton;
    std::weak_ptr<engine::ui::Button> _feedbackButton;
    std::weak_ptr<engine::ui::Button> _privacyPolicyButton;
};

}  // namespace settings
