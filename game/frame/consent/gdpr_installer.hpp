#pragma once
#include <memory>

#include "engine/di/installer.hpp"
#include "engine/scene/node.hpp"

namespace consent {

// The application context's consent: the model (under IGdprModel and itself) and
// the popup's controller. The popup's view is bound with the view templates.
class GdprInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

// Scene 0's context: the start-up, with the start camera's node.
class InitSceneInstaller final : public engine::di::Installer {
public:
    explicit InitSceneInstaller(std::weak_ptr<engine::scene::Node> initCamera) : _initCamera(std::move(initCamera)) {}
    void InstallBindings(engine::di::Context& context) override;

private:
    std::weak_ptr<engine::scene::Node> _initCamera;
};

}  // namespace consent
