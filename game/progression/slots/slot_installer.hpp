#pragma once
#include <memory>

#include "engine/di/installer.hpp"
#include "engine/scene/node.hpp"

namespace slots {

// The slot machine's part of the gameplay scene: the spin timer and the offline
// spins popup, the reward model with its booster prize (the scene's boosters; the
// chest prize, ISlotChestPrize, comes from the game context, where the chest is),
// the spins-for-ad popup, the machine's side of a won level's reward, and the
// screen, built under `viewParent` on its first show.
// They exist only while the scene is loaded.
class SlotInstaller final : public engine::di::Installer {
public:
    explicit SlotInstaller(std::shared_ptr<engine::scene::Node> viewParent) : _viewParent(std::move(viewParent)) {}

    void InstallBindings(engine::di::Context& context) override;

private:
    std::shared_ptr<engine::scene::Node> _viewParent;
};

}  // namespace slots
