/*
 * Wires the chain preview strip and the praise into a dependency injection context. Each binding
 * supplies a factory that resolves its services from the context it is handed, then builds a
 * controller around them. The preview side draws its entries from a view pool and hangs them under
 * a node of the gameplay HUD, while the praise side builds a single view of its own on the HUD's
 * root node.
 */
#include "game/gameplay/chain_feedback/chain_feedback_installer.hpp"

#include "engine/di/context.hpp"
#include "game/frame/views/view_bindings.hpp"
#include "game/gameplay/chain_feedback/chain_feedback_controller.hpp"
#include "game/gameplay/chain_feedback/chain_preview_controller.hpp"
#include "game/gameplay/hud/gameplay_hud_view.hpp"

namespace chain_feedback {

using engine::di::Context;

namespace {

// Where the praise shows on the HUD's canvas: over the board's upper half.
constexpr engine::gfx::Vec2 KPraisePosition{0, 120};

}  // namespace

void ChainFeedbackInstaller::InstallBindings(Context& context) {
    views::BindViewPool<ChainPreviewElementView>(
        context, [](Context& c) { return ChainPreviewElementView::Create(*c.Resolve<engine::assets::ArtKit>()); }, 0);
    context
        .Bind<ChainPreviewController>([](Context& c) {
            // The controller keeps these arguments as plain references, so the services and the
            // HUD's strip node must outlive it.
            return std::make_shared<ChainPreviewController>(
                *c.Resolve<selection::IElementSelectionModel>(), *c.Resolve<views::IViewPool<ChainPreviewElementView>>(),
                c.Resolve<hud::GameplayHudView>()->ChainPreviewParent(), *c.Resolve<elements::ElementSprites>(),
                *c.Resolve<lifetime::IDisposer>());
        })
        .AsSelf();
    context
        .Bind<ChainFeedbackController>([](Context& c) {
            // The view is created with the controller, so each run of this factory adds another
            // praise node to the HUD.
            auto& view = ChainFeedbackView::Create(c.Resolve<hud::GameplayHudView>()->GetNode(), KPraisePosition);
            return std::make_shared<ChainFeedbackController>(
                view, *c.Resolve<ChainFeedbackConfig>(),
                ChainFeedbackServices{*c.Resolve<resources::IResourcesService>(),
                                      *c.Resolve<particles::IParticleAttractorService>(),
                                      *c.Resolve<particles::ParticleCamera>(), *c.Resolve<engine::assets::ArtKit>(),
                                      *c.Resolve<engine::platform::Random>(), *c.Resolve<engine::tween::TweenManager>(),
                                      *c.Resolve<engine::rx::MessageBroker>()},
                *c.Resolve<lifetime::IDisposer>());
        })
        .AsSelf();
}

}  // namespace chain_feedback
