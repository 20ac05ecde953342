#pragma once
// The gameplay scene's boosters: the four models and their pool, the selection, the
// booster buttons, the use overlay, the buy popup and the three effects. Their
// views live under `viewsParent`, a node of the scene, and go with it.
#include <memory>

#include "engine/di/installer.hpp"
#include "engine/scene/node.hpp"

namespace boosters {

class BoosterInstaller final : public engine::di::Installer {
public:
    explicit BoosterInstaller(std::shared_ptr<engine::scene::Node> viewsParent)
        : _viewsParent(std::move(viewsParent)) {}

    void InstallBindings(engine::di::Context& context) override;

private:
    std::shared_ptr<engine::scene::Node> _viewsParent;
};

// The game context's booster stocks over the save file's Inventory record.
class BoostersPersistenceInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace boosters
