#pragma once
// The slot machine screen, one screen width right of the board in the gameplay
// scene's world: the backdrop "background", the drum "reels" behind the window
// (also the mask the symbols show through), the three column anchors
// "slotColumn0".."slotColumn2", and the canvas "canvas" drawn through the gameplay
// camera with the machine's frame "machine", "rewardText", the spins counter
// ("spinsProgressBar", "spinsText", "extraSpinsText"), the refill countdown
// "timeGameObject" with "timeText", "spinButton" (with "spinTutorialArrow"),
// "stopButton", "closeButton" (with "closeTutorialArrow") and "albumButton".
#include <array>
#include <memory>
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/gameplay/core/slot_types.hpp"
#include "game/gameplay/hud/album_button_view.hpp"

namespace slots {

class SlotMachineView final : public engine::scene::Component {
public:
    struct Parts {
        std::array<engine::scene::Node*, KSlotColumnCount> slotColumns;
        engine::ui::Button& spinButton;
        engine::ui::Button& stopButton;
        engine::scene::Canvas& spinButtonCanvas;
        engine::ui::Button& closeButton;
        engine::scene::Canvas& closeButtonCanvas;
        engine::ui::Text& rewardText;
        engine::ui::Image& spinsProgressBar;
        engine::ui::Text& spinsText;
        engine::ui::Text& extraSpinsText;
        engine::ui::Text& timeText;
        engine::scene::Node& timeGameObject;
        engine::scene::Node& spinTutorialArrow;
        engine::scene::Node& closeTutorialArrow;
        hud::AlbumButtonView& albumButton;
    };

    // The root "SlotMachineView" under `parent`, hidden, its canvas drawn through `camera`.
    static SlotMachineView& Create(engine::scene::Node& parent, engine::assets::ArtKit& art,
                                   engine::scene::Camera& camera);

    explicit SlotMachineView(Parts parts) : _parts(parts) {}

    engine::scene::Transform& Transform() { return GetNode().GetTransform(); }
    engine::ui::Button& SpinButton() { return _parts.spinButton; }
    engine::ui::Button& StopButton() { return _parts.stopButton; }
    engine::ui::Button& CloseButton() { return _parts.closeButton; }
    hud::AlbumButtonView& AlbumButton() { return _parts.albumButton; }
    engine::scene::Node& RewardTextTransform() { return _parts.rewardText.GetNode(); }
    engine::scene::Node& SlotColumnTransform(SlotColumn column) const;
    const Parts& GetParts() const { return _parts; }

    void SetRewardText(std::string text) { _parts.rewardText.SetText(std::move(text)); }
    void SetTimeText(std::string text) { _parts.timeText.SetText(std::move(text)); }
    void SetSpinsAmount(std::string text) { _parts.spinsText.SetText(std::move(text)); }
    void SetExtraSpinsAmount(std::string text) { _parts.extraSpinsText.SetText(std::move(text)); }
    void SetSpinsProgress(float fill) { _parts.spinsProgressBar.SetFillAmount(fill); }
    void SetVisible(bool visible) { GetNode().SetActive(visible); }
    bool Visible() const { return GetNode().ActiveSelf(); }
    void SetTimeVisible(bool visible) { _parts.timeGameObject.SetActive(visible); }
    // The stop button in place of the spin button.
    void SetAutoSpinEnabled(bool enabled);
    // Lifts the button above the tutorial overlay, with its arrow.
    void SetOverrideSpinButtonSorting(bool lifted);
    void SetOverrideCloseButtonSorting(bool lifted);

private:
    Parts _parts;
};

}  // namespace slots
