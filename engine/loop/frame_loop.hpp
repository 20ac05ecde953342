#pragma once
// The frame loop. Each frame: measure the frame's real duration (or take exactly
// one target-frame period in fixed-step mode), advance GameTime, then run the
// phases in order: input → fixed updates (as many fixed steps as the accumulated
// scaled time allows) → tick hooks → per-frame streams and timers → tweens →
// late update → render. Real-time runs are paced to the target frame rate;
// fixed-step runs may go unpaced, as fast as the machine allows, and are then
// deterministic.
//
// The game can be suspended, as a phone suspends an app that is in the background
// or under another app's activity (a full-screen ad): a suspended frame runs only
// input, the device scheduler and render, and game time (scaled and unscaled)
// stands still. DeviceTime counts every frame and its real length, suspended ones
// too; its frame count is the loop's, what input scripts, screenshots and the frame
// limit go by.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/loop/frame_scheduler.hpp"
#include "engine/loop/game_time.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"

namespace engine::loop {

enum class FramePhase { Input, FixedUpdate, Tick, Update, Tweens, LateUpdate, Render };

struct FrameLoopSettings {
    bool fixedStep = false;  // every frame lasts exactly 1 / target frame rate
    bool paced = true;       // wait for the next frame's moment
    int64_t maxFrames = 0;   // stop after this many frames; 0 runs until Quit
};

class FrameLoop final {
public:
    static constexpr double KMaximumDeltaTime = 1.0 / 3.0;  // a stall never becomes one huge step

    explicit FrameLoop(FrameLoopSettings settings = {});
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    GameTime& Time() { return _time; }
    const GameTime& Time() const { return _time; }
    FrameScheduler& Scheduler() { return _scheduler; }
    // Every frame's real length, never scaled, suspended frames included.
    const GameTime& DeviceTime() const { return _deviceTime; }
    // Timers of what runs beside the game and goes on while it is suspended; they
    // run each frame right after input.
    FrameScheduler& DeviceScheduler() { return _deviceScheduler; }

    // Suspends the game from the next frame on until the handle is disposed (every
    // handle, when several are held).
    rx::Disposable Suspend();
    bool Suspended() const { return *_suspensions > 0; }

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond);

    // Registers work for a phase; runs in registration order within the phase. Work
    // added or removed while a phase runs takes effect at once, except that added
    // work first runs at the phase's next turn.
    rx::Disposable Add(FramePhase phase, std::function<void()> work);

    void Step();
    // Runs frames until Quit() or the frame limit.
    void Run();
    void Quit() { _quit = true; }
    bool QuitRequested() const { return _quit; }

private:
    // Anchors frame timing and pacing at the first real-time frame; false afterwards.
    bool StartClock(std::chrono::steady_clock::time_point now);
    double MeasureDelta();
    // Fixed updates, ticks, game timers, updates, tweens and late updates.
    void RunGamePhases();
    void RunPhase(FramePhase phase) { _phases[static_cast<std::size_t>(phase)].OnNext(rx::Unit{}); }
    void WaitForNextFrame();

    FrameLoopSettings _settings;
    GameTime _time;
    FrameScheduler _scheduler{_time};
    GameTime _deviceTime;
    FrameScheduler _deviceScheduler{_deviceTime};
    // Shared with the handles, which may outlive the loop.
    std::shared_ptr<int> _suspensions = std::make_shared<int>(0);
    std::array<rx::Subject<rx::Unit>, static_cast<std::size_t>(FramePhase::Render) + 1> _phases;
    int _targetFrameRate = 60;
    double _fixedAccumulator = 0;
    bool _quit = false;
    std::chrono::steady_clock::time_point _lastFrame;
    std::chrono::steady_clock::time_point _nextFrame;
    bool _started = false;
};

}  // namespace engine::loop
