#pragma once
#include "engine/di/installer.hpp"

namespace popups {

// The application context's registry of open popups.
class PopupServiceInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace popups
