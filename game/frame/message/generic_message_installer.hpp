#pragma once
#include "engine/di/installer.hpp"

namespace message {

// The game context's message box and confirm popup; their views are bound with
// the view templates.
class GenericMessageInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace message
