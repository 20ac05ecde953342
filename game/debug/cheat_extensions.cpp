/*
 * Ties a container's stay on the debug panel to a disposer.
 */
#include "game/debug/cheat_extensions.hpp"

namespace cheats {

void AddContainer(const std::shared_ptr<DebugPanel>& panel, std::shared_ptr<CheatContainer> container,
                  lifetime::IDisposer& disposer) {
    panel->AddContainer(container);
    // Weak captures keep this callback from prolonging the life of the panel or the container; if
    // either is gone, there is nothing to remove.
    lifetime::OnDisposal(disposer, [weakPanel = std::weak_ptr<DebugPanel>(panel),
                                    weakContainer = std::weak_ptr<CheatContainer>(container)] {
        auto livePanel = weakPanel.lock();
        auto liveContainer = weakContainer.lock();
        if (livePanel && liveContainer) livePanel->RemoveContainer(*liveContainer);
    });
}

}  // namespace cheats
