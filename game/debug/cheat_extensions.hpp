#pragma once
#include <memory>

#include "game/debug/cheat_container.hpp"
#include "game/debug/debug_panel.hpp"
#include "game/frame/lifetime/disposer.hpp"

namespace cheats {

// Adds `container` to the panel until the context that `disposer` belongs to ends;
// then it leaves the panel, if the panel still exists.
void AddContainer(const std::shared_ptr<DebugPanel>& panel, std::shared_ptr<CheatContainer> container,
                  lifetime::IDisposer& disposer);

}  // namespace cheats
