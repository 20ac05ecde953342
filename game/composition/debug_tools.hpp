#pragma once
// The debug panel's installers, in a debug build only: a release-like build
// compiles none of them in, and a debug build installs them when the engine
// reports one.
#include "engine/di/context.hpp"

namespace composition {

// Installs the panel and the application's options first in the application context.
void InstallProjectDebugTools(engine::di::Context& context);
// Installs the game context's options, last in the game context.
void InstallGameContextDebugTools(engine::di::Context& context);
// Installs the gameplay scene's options, before the scene's start-up.
void InstallGameplayDebugTools(engine::di::Context& context);

}  // namespace composition
