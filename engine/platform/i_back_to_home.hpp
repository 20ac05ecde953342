#pragma once

namespace engine::platform {

// Sends the app to the background and shows the home screen, as the Android back
// key does at the top of the game.
class IBackToHome {
public:
    virtual ~IBackToHome() = default;
    virtual void GoHome() = 0;
};

}  // namespace engine::platform
