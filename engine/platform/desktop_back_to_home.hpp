#pragma once
// On the desktop, going home minimises the window; the app layer gives the call.
#include <functional>
#include <utility>

#include "engine/platform/i_back_to_home.hpp"

namespace engine::platform {

class DesktopBackToHome final : public IBackToHome {
public:
    explicit DesktopBackToHome(std::function<void()> minimiseWindow) : _minimiseWindow(std::move(minimiseWindow)) {}
    void GoHome() override {
        if (_minimiseWindow) _minimiseWindow();
    }

private:
    std::function<void()> _minimiseWindow;
};

}  // namespace engine::platform
