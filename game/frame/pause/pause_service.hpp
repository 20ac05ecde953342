#pragma once
#include "engine/di/initializable.hpp"
#include "engine/loop/game_time.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/pause/i_pause_service.hpp"

namespace pausing {

// A plain switch, not a counter: the last call wins. It starts paused, and from
// initialisation on the time scale follows it (0 paused, the speed while running).
class PauseService final : public IPauseService, public engine::di::IInitializable {
public:
    PauseService(lifetime::IDisposer& disposer, engine::loop::GameTime& time);

    void Initialize() override;

    const engine::rx::IReadOnlyReactiveProperty<bool>& Paused() const override { return _paused; }
    void Pause() override { _paused.SetValue(true); }
    void Unpause() override { _paused.SetValue(false); }
    const engine::rx::IReadOnlyReactiveProperty<double>& TimeScale() const override { return _timeScale; }
    void SetTimeScale(double scale) override;

private:
    void ApplyTimeScale();

    lifetime::IDisposer& _disposer;
    engine::loop::GameTime& _time;
    engine::rx::ReactiveProperty<bool> _paused{true};
    engine::rx::ReactiveProperty<double> _timeScale{KMaximumTimeScale};
};

}  // namespace pausing
