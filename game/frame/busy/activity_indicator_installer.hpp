#pragma once
#include "engine/di/installer.hpp"

namespace busy {

// The game context's busy indicator: the model, then its controller. The view is
// bound with the view templates.
class ActivityIndicatorInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace busy
