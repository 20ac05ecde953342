/*
 * Keeps the paused flag and the time scale as two independent properties: pausing leaves the scale
 * as it was.
 */
#pragma once
#include "engine/rx/reactive_property.hpp"
#include "game/frame/pause/i_pause_service.hpp"

namespace test_support {

// A pause switch without the game time behind it.
class SwitchablePause final : public pausing::IPauseService {
public:
    explicit SwitchablePause(bool paused) : _paused(paused) {}
    const engine::rx::IReadOnlyReactiveProperty<bool>& Paused() const override { return _paused; }
    void Pause() override { _paused.SetValue(true); }
    // Pauses are not counted: after two Pause calls, one Unpause already sets the flag to false.
    void Unpause() override { _paused.SetValue(false); }
    const engine::rx::IReadOnlyReactiveProperty<double>& TimeScale() const override { return _timeScale; }
    // Passes the scale on unchecked, zero and negatives included.
    void SetTimeScale(double scale) override { _timeScale.SetValue(scale); }

private:
    engine::rx::ReactiveProperty<bool> _paused;
    engine::rx::ReactiveProperty<double> _timeScale{1.0};
};

}  // namespace test_support
