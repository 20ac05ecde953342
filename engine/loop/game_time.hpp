#pragma once
// The clock of the running game as the frame loop sees it: this frame's delta on
// scaled time (what gameplay follows; 0 while paused) and on unscaled time (what
// menus follow), the time scale, the fixed step of fixed updates (scaled seconds),
// totals since start and the frame count.
#include <cstdint>
#include <stdexcept>

namespace engine::loop {

enum class TimeKind { Scaled, Unscaled };

class GameTime final {
public:
    double DeltaTime() const { return _unscaledDelta * _timeScale; }
    double UnscaledDeltaTime() const { return _unscaledDelta; }
    double Delta(TimeKind kind) const { return kind == TimeKind::Scaled ? DeltaTime() : UnscaledDeltaTime(); }
    double Time() const { return _time; }
    double UnscaledTime() const { return _unscaledTime; }
    int64_t FrameCount() const { return _frameCount; }

    double TimeScale() const { return _timeScale; }
    void SetTimeScale(double scale) {
        if (scale < 0) throw std::invalid_argument("time scale must not be negative");
        _timeScale = scale;
    }

    static constexpr double KDefaultFixedDeltaTime = 0.02;
    double FixedDeltaTime() const { return _fixedDeltaTime; }
    void SetFixedDeltaTime(double step) {
        if (!(step > 0)) throw std::invalid_argument("fixed step must be positive");
        _fixedDeltaTime = step;
    }

    // Starts a new frame that lasted `unscaledDelta` seconds of real time.
    void BeginFrame(double unscaledDelta) {
        _unscaledDelta = unscaledDelta;
        _unscaledTime += unscaledDelta;
        _time += DeltaTime();
        ++_frameCount;
    }

private:
    double _unscaledDelta = 0;
    double _timeScale = 1;
    double _fixedDeltaTime = KDefaultFixedDeltaTime;
    double _time = 0;
    double _unscaledTime = 0;
    int64_t _frameCount = 0;
};

}  // namespace engine::loop
