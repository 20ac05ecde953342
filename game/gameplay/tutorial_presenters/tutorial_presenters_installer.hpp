#pragma once
// Binds the tutorial presenters in the gameplay scene's context: the connect
// tutorial's finger and mascot over the board, and the feature tutorials' overlay.
// Their views are made on first use under `parent`, drawn through the gameplay
// camera; the finger's gestures follow the board's cells.
#include <memory>

#include "engine/di/installer.hpp"
#include "engine/scene/node.hpp"

namespace tutorial_presenters {

class TutorialPresentersInstaller final : public engine::di::Installer {
public:
    explicit TutorialPresentersInstaller(std::weak_ptr<engine::scene::Node> parent) : _parent(std::move(parent)) {}

    void InstallBindings(engine::di::Context& context) override;

private:
    std::weak_ptr<engine::scene::Node> _parent;
};

}  // namespace tutorial_presenters
