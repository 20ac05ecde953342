#pragma once
#include "engine/di/installer.hpp"

namespace lifetime {

// Gives every context its own scope: a Disposer per context (ended with it), a
// fresh TransientDisposer and CustomLifecycle per injection. Every binding is
// copied into each child context, so a CustomLifecycle resolved in a child closes
// with that child's scope, not the application's.
class DisposerInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace lifetime
