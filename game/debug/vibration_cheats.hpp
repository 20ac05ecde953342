#pragma once
#include "game/debug/cheat_container.hpp"
#include "game/frame/vibration/i_vibration_service.hpp"
#include "game/frame/vibration/vibration_config.hpp"

namespace cheats {

// The haptic tick's style, length and strength, changed while the game runs.
class VibrationCheats final : public CheatContainer {
public:
    VibrationCheats(vibration::IVibrationService& service, vibration::VibrationConfig& config)
        : _service(service), _config(config) {}

    std::vector<CheatOption> Options() override;

private:
    vibration::IVibrationService& _service;
    vibration::VibrationConfig& _config;
};

}  // namespace cheats
