#pragma once
#include <memory>

#include "engine/di/installer.hpp"
#include "game/frame/welcome/welcome_screen_view.hpp"

namespace welcome {

// The welcome scene's context (scene 2): its view and the controller of the play button.
class WelcomeSceneInstaller final : public engine::di::Installer {
public:
    explicit WelcomeSceneInstaller(std::shared_ptr<WelcomeScreenView> welcomeScreenView)
        : _welcomeScreenView(std::move(welcomeScreenView)) {}

    void InstallBindings(engine::di::Context& context) override;

private:
    std::shared_ptr<WelcomeScreenView> _welcomeScreenView;
};

}  // namespace welcome
