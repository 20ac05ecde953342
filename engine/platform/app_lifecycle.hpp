#pragma once
// The application's lifecycle as streams, fed by the app layer from window events:
// pause (true when the app goes to the background, false when it returns), focus,
// and quit. Pause and focus publish changes only, so a window that is both
// minimised and hidden pauses once. Quit publishes once and completes, however
// often it is signalled.
#include "engine/rx/observable.hpp"
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"

namespace engine::platform {

class AppLifecycle final {
public:
    AppLifecycle() = default;
    AppLifecycle(const AppLifecycle&) = delete;
    AppLifecycle& operator=(const AppLifecycle&) = delete;

    rx::Observable<bool> OnApplicationPause() const { return _pause.AsObservable(); }
    rx::Observable<bool> OnApplicationFocus() const { return _focus.AsObservable(); }
    rx::Observable<rx::Unit> OnApplicationQuit() const { return _quit.AsObservable(); }

    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void Quit();

    bool IsPaused() const { return _paused; }
    bool IsFocused() const { return _focused; }
    bool HasQuit() const { return _hasQuit; }

private:
    rx::Subject<bool> _pause;
    rx::Subject<bool> _focus;
    rx::Subject<rx::Unit> _quit;
    bool _paused = false;
    bool _focused = true;
    bool _hasQuit = false;
};

}  // namespace engine::platform
