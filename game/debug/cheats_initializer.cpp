/*
 * Builds its context's cheat containers and hands each to the panel.
 */
#include "game/debug/cheats_initializer.hpp"

#include "game/debug/cheat_extensions.hpp"
#include "game/debug/debug_panel.hpp"
#include "game/frame/lifetime/disposer.hpp"

namespace cheats {

void CheatsInitializer::Initialize() {
    auto panel = _context.Resolve<DebugPanel>();
    // This must be the context's own disposer, since its disposal takes the options off the panel.
    auto disposer = _context.Resolve<lifetime::IDisposer>();
    for (auto& container : _containers(_context)) AddContainer(panel, std::move(container), *disposer);
}

}  // namespace cheats
