#pragma once
#include "engine/di/installer.hpp"

namespace composition {

// The views that belong to no scene, each made on first use under the persistent
// root and bound as its view class.
class ViewTemplateInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace composition
