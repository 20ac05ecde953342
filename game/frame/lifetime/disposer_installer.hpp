#pragma once
#include "engine/di/installer.hpp"

namespace lifetime {

// Gives every context its own scope: a Disposer per context (ended with it), a
// fresh TransientDisposer and CustomLifecycle per injection.
class DisposerInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace lifetime
