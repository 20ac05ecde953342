#pragma once
#include "engine/di/installer.hpp"

namespace album {

// The album scene's factory of tier pages' models, over the scene's lifetime scope.
class AlbumItemModelInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace album
