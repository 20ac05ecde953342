/*
 * Forwards the app's back event to the platform's GoHome call. The subscription is made in
 * Initialize and handed to the disposer; its handler captures this, so it must end before the
 * service does.
 */
#include "game/frame/pause/android_back_button_service.hpp"

namespace pausing {

AndroidBackButtonService::AndroidBackButtonService(lifetime::IDisposer& disposer,
                                                   const engine::input::AppEvents& appEvents,
                                                   engine::platform::IBackToHome& backToHome)
    : _disposer(disposer), _appEvents(appEvents), _backToHome(backToHome) {}

void AndroidBackButtonService::Initialize() {
    _disposer.Add(_appEvents.BackPressed().Subscribe([this](engine::rx::Unit) { _backToHome.GoHome(); }));
}

}  // namespace pausing
