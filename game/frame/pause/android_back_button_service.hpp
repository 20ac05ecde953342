#pragma once
#include "engine/di/initializable.hpp"
#include "engine/input/app_events.hpp"
#include "engine/platform/i_back_to_home.hpp"
#include "game/frame/lifetime/disposer.hpp"

namespace pausing {

// The back key (Escape on the desktop) sends the app to the background instead of
// closing anything: no scene, popup or state changes.
class AndroidBackButtonService final : public engine::di::IInitializable {
public:
    AndroidBackButtonService(lifetime::IDisposer& disposer, const engine::input::AppEvents& appEvents,
                             engine::platform::IBackToHome& backToHome);

    void Initialize() override;

private:
    lifetime::IDisposer& _disposer;
    const engine::input::AppEvents& _appEvents;
    engine::platform::IBackToHome& _backToHome;
};

}  // namespace pausing
