/*
 * Puts two conditions before the debug installers: FERNWICK_DEBUG_TOOLS decides whether they are
 * compiled in, and the platform information decides at run time whether they are installed.
 */
#include "game/composition/debug_tools.hpp"

#include "engine/platform/i_platform_info.hpp"

#if defined(FERNWICK_DEBUG_TOOLS)
#include "game/debug/debug_installers.hpp"
#endif

namespace composition {

#if defined(FERNWICK_DEBUG_TOOLS)

namespace {

template <class Installer>
void InstallInDebugBuild(engine::di::Context& context) {
    // Resolved at once, so IPlatformInfo must already be bound when a caller gets here;
    // EngineInstaller binds it.
    if (context.Resolve<engine::platform::IPlatformInfo>()->IsDebugBuild()) context.Install(Installer());
}

}  // namespace

void InstallProjectDebugTools(engine::di::Context& context) { InstallInDebugBuild<cheats::ProjectDebugInstaller>(context); }
void InstallGameContextDebugTools(engine::di::Context& context) {
    InstallInDebugBuild<cheats::GameContextDebugInstaller>(context);
}
void InstallGameplayDebugTools(engine::di::Context& context) {
    InstallInDebugBuild<cheats::GameplayDebugInstaller>(context);
}

#else

// The empty versions let callers such as GameContextInstaller make the call without testing the
// macro.
void InstallProjectDebugTools(engine::di::Context&) {}
void InstallGameContextDebugTools(engine::di::Context&) {}
void InstallGameplayDebugTools(engine::di::Context&) {}

#endif

}  // namespace composition
