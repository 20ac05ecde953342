#pragma once
#include "game/frame/audio/i_audio_service.hpp"
#include "game/frame/vibration/i_vibration_service.hpp"
#include "game/gameplay/selection/i_selection_feedback.hpp"

namespace gameplay_scene {

// Chain drawing heard and felt: the game's sounds (the select sound rises with the
// chain) and the vibration service, which buzzes only on the Android path and
// only while the player's switch is on.
class SelectionFeedback final : public selection::ISelectionFeedback {
public:
    SelectionFeedback(audio::IAudioService& audioService, vibration::IVibrationService& vibrationService)
        : _audioService(audioService), _vibrationService(vibrationService) {}

    void PlayConnectSelectSfx(int count) override { _audioService.PlayConnectSelectSfx(count); }
    void PlayConnectCombineSfx() override { _audioService.PlayConnectCombineSfx(); }
    void Vibrate() override { _vibrationService.Vibrate(); }

private:
    audio::IAudioService& _audioService;
    vibration::IVibrationService& _vibrationService;
};

}  // namespace gameplay_scene
