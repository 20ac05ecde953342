#pragma once
#include "engine/di/installer.hpp"

namespace scenes {

// The application context's scene loading, under ISceneLoadingService and itself.
class SceneLoadingInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace scenes
