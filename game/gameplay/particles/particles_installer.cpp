/*
 * Wires the reward particles into a context: configuration, target registry, camera, view pool and
 * the attractor that uses them all. The pool's three callbacks create, hand out and take back
 * views, and the attractor gets its target positions through the camera.
 */
#include "game/gameplay/particles/particles_installer.hpp"

#include "engine/assets/art_kit.hpp"
#include "engine/di/context.hpp"
#include "engine/platform/random.hpp"
#include "engine/scene/weak_handle.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/frame/views/view_pool.hpp"
#include "game/gameplay/particles/particle_attractor_service.hpp"
#include "game/gameplay/particles/particle_camera.hpp"
#include "game/gameplay/particles/particle_target_service.hpp"

namespace particles {

using engine::di::Context;
using ItemPool = views::ViewPool<ParticleAttractorItemView>;

void ParticlesInstaller::InstallBindings(Context& context) {
    context.BindInstance(std::make_shared<TargetParticlesConfig>()).AsSelf();
    context.Bind<ParticleTargetService>().As<IParticleTargetService>();
    context.Bind<ParticleCamera>().AsSelf();

    // The factory below captures this node by shared_ptr, so it stays alive even if the root is
    // already gone and it has no parent.
    std::shared_ptr<engine::scene::Node> parent = engine::scene::Node::Create(KParentName);
    if (auto root = _root.lock()) root->AddChild(parent);
    context.BindPool<ItemPool::Pool>(
        KParentName,
        [parent](Context&) {
            // Views are created inactive; the hand-out callback activates them.
            auto node = ParticleAttractorItemView::Create();
            parent->AddChild(node);
            return engine::scene::SharedOf(*node->GetComponent<ParticleAttractorItemView>());
        },
        [](ParticleAttractorItemView& view) {
            // Reset comes before activation, so a reused view does not appear with the scale its
            // last flight left.
            view.ResetView();
            view.GetNode().SetActive(true);
        },
        [](ParticleAttractorItemView& view) { view.GetNode().SetActive(false); });
    context.Bind<ItemPool>([](Context& c) { return std::make_shared<ItemPool>(c.Resolve<ItemPool::Pool>(), KInitialViews); })
        .As<views::IViewPool<ParticleAttractorItemView>>();

    context
        .Bind<ParticleAttractorService>([](Context& c) {
            // The position callback shares ownership of the camera, so it stays valid as long as
            // the attractor does.
            auto camera = c.Resolve<ParticleCamera>();
            // The attractor keeps plain references to these objects, so the context must hold them
            // for as long as it lives. The elements config, resources, tweens, art kit, random
            // source and disposer are not bound here and must be resolvable from the context.
            return std::make_shared<ParticleAttractorService>(
                *c.Resolve<views::IViewPool<ParticleAttractorItemView>>(), *c.Resolve<configs::ElementsConfig>(),
                *c.Resolve<TargetParticlesConfig>(), *c.Resolve<IParticleTargetService>(),
                *c.Resolve<resources::IResourcesService>(), *c.Resolve<engine::tween::TweenManager>(),
                *c.Resolve<engine::assets::ArtKit>(), *c.Resolve<engine::platform::Random>(),
                *c.Resolve<lifetime::IDisposer>(),
                [camera](const engine::scene::Node& target) { return camera->WorldPositionOf(target); });
        })
        .As<IParticleAttractorService>();
}

}  // namespace particles
