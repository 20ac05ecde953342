#pragma once
// The events that come from the device rather than the pointer, as streams: the
// back key, the window minimised and restored, and the request to quit. The SDL
// event pump and input scripts push them; the app feeds them to the lifecycle.
// Input scripts also send commands to a debug build's tools, which only such a
// build listens to.
#include <string>

#include "engine/rx/observable.hpp"
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"

namespace engine::input {

class AppEvents final {
public:
    AppEvents() = default;
    AppEvents(const AppEvents&) = delete;
    AppEvents& operator=(const AppEvents&) = delete;

    rx::Observable<rx::Unit> BackPressed() const { return _back.AsObservable(); }
    rx::Observable<rx::Unit> Minimized() const { return _minimized.AsObservable(); }
    rx::Observable<rx::Unit> Restored() const { return _restored.AsObservable(); }
    rx::Observable<rx::Unit> QuitRequested() const { return _quit.AsObservable(); }
    rx::Observable<std::string> DebugCommands() const { return _debugCommands.AsObservable(); }

    void PressBack() { _back.OnNext({}); }
    // Minimise and restore publish only on a change, so a window that reports both
    // "hidden" and "minimised" pauses the game once.
    void Minimize();
    void Restore();
    void RequestQuit() { _quit.OnNext({}); }
    void SendDebugCommand(const std::string& command) { _debugCommands.OnNext(command); }
    bool IsMinimized() const { return _isMinimized; }

private:
    rx::Subject<rx::Unit> _back;
    rx::Subject<rx::Unit> _minimized;
    rx::Subject<rx::Unit> _restored;
    rx::Subject<rx::Unit> _quit;
    rx::Subject<std::string> _debugCommands;
    bool _isMinimized = false;
};

}  // namespace engine::input
