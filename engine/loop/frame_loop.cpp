/*
 * Run repeats Step and the wait until a quit or the frame limit; Step measures the delta, advances
 * the clocks and runs the phases. Device time moves in every frame, game time and the game phases
 * only in frames that start unsuspended. MeasureDelta and WaitForNextFrame share one clock start,
 * made by whichever needs it first.
 */
#include "engine/loop/frame_loop.hpp"

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace engine::loop {

FrameLoop::FrameLoop(FrameLoopSettings settings) : _settings(settings) {}

void FrameLoop::SetTargetFrameRate(int framesPerSecond) {
    if (framesPerSecond <= 0) throw std::invalid_argument("target frame rate must be positive");
    _targetFrameRate = framesPerSecond;
}

rx::Disposable FrameLoop::Add(FramePhase phase, std::function<void()> work) {
    return _phases[static_cast<std::size_t>(phase)].Subscribe([work = std::move(work)](rx::Unit) { work(); });
}

bool FrameLoop::StartClock(std::chrono::steady_clock::time_point now) {
    if (_started) return false;
    _started = true;
    _lastFrame = now;
    _nextFrame = now;
    return true;
}

double FrameLoop::MeasureDelta() {
    const double period = 1.0 / _targetFrameRate;
    if (_settings.fixedStep) return period;
    const auto now = std::chrono::steady_clock::now();
    if (StartClock(now)) return period;
    const double delta = std::chrono::duration<double>(now - _lastFrame).count();
    _lastFrame = now;
    return std::clamp(delta, 0.0, KMaximumDeltaTime);
}

rx::Disposable FrameLoop::Suspend() {
    ++*_suspensions;
    // The handle holds only a weak reference, so disposing it after the loop is gone does nothing.
    return rx::MakeDisposable([suspensions = std::weak_ptr<int>(_suspensions)] {
        if (auto live = suspensions.lock()) --*live;
    });
}

void FrameLoop::Step() {
    const double delta = MeasureDelta();
    _deviceTime.BeginFrame(delta);
    // Decided as the frame starts: what input suspends or resumes counts from the next frame.
    const bool suspended = Suspended();
    if (!suspended) _time.BeginFrame(delta);
    RunPhase(FramePhase::Input);
    _deviceScheduler.RunUpdate();
    if (!suspended) RunGamePhases();
    RunPhase(FramePhase::Render);
}

void FrameLoop::RunGamePhases() {
    // What is left over carries to the next frame. At 60 frames a second, scale 1 and a 0.02 step,
    // the first frame adds 0.0167 and runs no step; the second reaches 0.0333, runs one and keeps
    // 0.0133.
    _fixedAccumulator += _time.DeltaTime();
    while (_fixedAccumulator >= _time.FixedDeltaTime()) {
        _fixedAccumulator -= _time.FixedDeltaTime();
        RunPhase(FramePhase::FixedUpdate);
    }
    RunPhase(FramePhase::Tick);
    _scheduler.RunUpdate();
    RunPhase(FramePhase::Update);
    RunPhase(FramePhase::Tweens);
    _scheduler.RunLateUpdate();
    RunPhase(FramePhase::LateUpdate);
}

void FrameLoop::WaitForNextFrame() {
    if (!_settings.paced) return;
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / _targetFrameRate));
    const auto now = std::chrono::steady_clock::now();
    // Needed for fixed-step runs, where MeasureDelta returns before it starts the clock; once the
    // clock runs, this changes nothing.
    StartClock(now);
    _nextFrame += period;
    if (_nextFrame < now) _nextFrame = now;  // behind: do not try to catch up
    std::this_thread::sleep_until(_nextFrame);
}

void FrameLoop::Run() {
    while (!_quit) {
        Step();
        if (_settings.maxFrames > 0 && _deviceTime.FrameCount() >= _settings.maxFrames) break;
        // A quit during Step lets that frame finish its phases but skips the wait.
        if (!_quit) WaitForNextFrame();
    }
}

}  // namespace engine::loop
