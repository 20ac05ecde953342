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
    void Unpause() override { _paused.SetValue(false); }

private:
    engine::rx::ReactiveProperty<bool> _paused;
};

}  // namespace test_support
