/*
 * Binds the consent popup's view through a factory that builds its node, hangs it under the
 * persistent root and hands out the component.
 */
#include "game/frame/composition/view_template_installer.hpp"

#include "engine/assets/art_kit.hpp"
#include "engine/di/context.hpp"
#include "game/frame/composition/engine_services.hpp"
#include "game/frame/consent/gdpr_popup_view.hpp"

namespace composition {

namespace {

using engine::di::Context;

// A view built by `View::Create(art)`, kept alive with its node.
template <class View>
void BindTemplateSingle(Context& context) {
    context
        .Bind<View>([](Context& c) {
            auto node = View::Create(*c.Resolve<engine::assets::ArtKit>());
            c.Resolve<PersistentRoot>()->node->AddChild(node);
            // The aliasing constructor points at the component but shares ownership of the node,
            // so holding the view keeps its node alive.
            return std::shared_ptr<View>(node, node->template GetComponent<View>());
        })
        .AsSelf();
}

}  // namespace

void ViewTemplateInstaller::InstallBindings(Context& context) {
    BindTemplateSingle<consent::GdprPopupView>(context);
}

}  // namespace composition
