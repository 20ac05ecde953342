#pragma once
// The game context's reward particles: the target registry, the camera they are
// seen through, their configuration and the attractor, whose pooled views live
// under "Particle Attractor", a child of the given root that outlives every scene.
#include <memory>

#include "engine/di/installer.hpp"
#include "engine/scene/node.hpp"

namespace particles {

class ParticlesInstaller final : public engine::di::Installer {
public:
    static constexpr const char* KParentName = "Particle Attractor";
    static constexpr std::size_t KInitialViews = 50;

    explicit ParticlesInstaller(std::weak_ptr<engine::scene::Node> root) : _root(std::move(root)) {}

    void InstallBindings(engine::di::Context& context) override;

private:
    std::weak_ptr<engine::scene::Node> _root;
};

}  // namespace particles
